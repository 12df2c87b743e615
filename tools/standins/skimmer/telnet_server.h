// The stand-in's telnet server: one client at a time on 127.0.0.1, served by its own network thread.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standin_skimmer {

struct Modes {
  bool negotiation = true;
  bool greeting = true;
  bool flood = false;
  bool closeMidChunk = false;
  bool glue = false;
  bool split = false;
};

// Sets the mode named as in skimmer_commands.h; false for an unknown name.
bool SetMode(Modes& modes, std::wstring_view name, bool on);
std::wstring DescribeModes(const Modes& modes);

// What happened since the window last asked; filled by the network thread, taken by the window.
struct ServerNews {
  std::optional<std::wstring> listenStatus;
  std::optional<std::wstring> clientStatus;
  bool newConnection = false;  // the logs start again, before `received` and `sent`
  unsigned connections = 0;
  std::string received;
  std::string sent;  // flood lines left out
  unsigned long long sentTotal = 0;
  std::optional<std::string> terminalType;
  std::optional<std::string> login;
};

class TelnetServer {
 public:
  // `seed` drives the random cuts of the glue and split modes.
  TelnetServer(unsigned short port, Modes modes, unsigned seed);
  ~TelnetServer();
  TelnetServer(const TelnetServer&) = delete;
  TelnetServer& operator=(const TelnetServer&) = delete;

  void Start();

  // Callable from any thread; the network thread carries them out within one poll, on the connection
  // that was up when they were called (none: false, and nothing happens, even if a client connects next).
  bool Click(std::string picked);
  bool SendRaw(std::string bytes);
  void CloseClient();
  void SetModes(const Modes& modes);
  Modes CurrentModes() const;
  ServerNews TakeNews();

 private:
  enum class Stage { AwaitingWill, AwaitingTerminalType, Ready };
  enum class Parse { Data, Iac, Option, Sub, SubIac };
  using Clock = std::chrono::steady_clock;
  struct Segment {
    std::string bytes;
    bool logged;
    Clock::time_point due;  // not sent before
  };

  // Queues a command for the network thread, bound to the connection that is up now; false when none is.
  bool ForThisConnection(std::function<void()> command);
  void Run();
  bool Listen();
  void Accept();
  void Receive();
  void Flush();
  void Close(const std::wstring& status);
  void Take(unsigned char byte);
  void OnOption(unsigned char verb, unsigned char option);
  void OnSubnegotiation();
  void OnLine();
  void Greet();
  // Split mode cuts what is logged into pieces, a pause apart; `pause` also puts one before the first.
  void Queue(std::string bytes, bool logged = true, bool pause = false);
  // After every segment queued so far; `pause` after the last of them.
  void Push(std::string bytes, bool logged, bool pause);
  std::size_t RandomIn(std::size_t low, std::size_t high);
  void QueueClick(const std::string& picked);
  void KeepFlooding();
  template <class Change>
  void Publish(Change change);

  const unsigned short port_;
  std::thread thread_;
  std::atomic<bool> stop_{false};

  // Shared with other threads. The network thread changes the first two under the lock together with
  // client_, so a command is never bound to a connection that is being replaced.
  std::atomic<bool> hasClient_{false};
  std::atomic<unsigned> connections_{0};  // accepted so far; the current one's number
  mutable std::mutex mutex_;
  Modes modes_;
  std::vector<std::function<void()>> commands_;
  ServerNews news_;

  // The network thread's own.
  SOCKET listener_ = INVALID_SOCKET;
  SOCKET client_ = INVALID_SOCKET;
  unsigned long long sentTotal_ = 0;
  Stage stage_ = Stage::Ready;
  std::chrono::steady_clock::time_point negotiationDeadline_;
  Parse parse_ = Parse::Data;
  unsigned char verb_ = 0;
  std::string subnegotiation_;
  std::string line_;
  bool loggedIn_ = false;
  bool closeWhenSent_ = false;
  std::deque<Segment> outgoing_;
  Clock::time_point lastDue_{};
  unsigned floodLines_ = 0;
  std::mt19937 random_;
};

}  // namespace standin_skimmer
