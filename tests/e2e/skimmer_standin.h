// The stand-in CW Skimmer, started for one test: its telnet server's state, its logs, and its commands.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "process.h"

namespace e2e {

class SkimmerStandIn {
 public:
  // CwSkimmer.exe beside the stand-in logger, where the build puts every stand-in.
  static std::wstring DefaultExe();

  // Any file name works: tests copy the exe to other names.
  explicit SkimmerStandIn(std::wstring exe = DefaultExe()) : exe_(std::move(exe)) {}

  // Starts the exe with the switches (/nonegotiation, /nogreet, /flood, /closemidchunk, /glue, /split,
  // /port=<n>, /seed=<n>) and waits until its window exists and its server listens.
  bool Start(const std::wstring& args = L"");
  // Waits for a stand-in that another program started (any file name) to listen, and takes charge of it.
  bool Adopt();
  // Ends the process at once; Quit asks it to close its window.
  void End() { process_.End(); }
  bool Running() const { return process_.Running(); }
  DWORD ProcessId() const { return process_.Id(); }
  HWND MainWindow() const;

  // Each waits for the stand-in's answer. Click and SendRaw are false when no client is connected.
  bool Click(const std::wstring& picked) const;
  bool SendRaw(std::string_view bytes) const;
  bool CloseClient() const;
  // A mode name from skimmer_commands.h (kModeFlood ...), switched on or off.
  bool SetMode(const wchar_t* mode, bool on) const;
  // Asks the stand-in to end and waits until its process is gone.
  bool Quit();

  // What the window shows.
  std::wstring ListenStatus() const;
  bool Listening() const;
  std::wstring ClientStatus() const;
  unsigned Connections() const;
  std::wstring TerminalType() const;
  std::wstring Login() const;
  // Every byte received on the current connection, decoded from the escaped log.
  std::string ReceivedBytes() const;
  // Every byte sent on the current connection, flood lines left out.
  std::string SentBytes() const;
  std::wstring ReceivedLog() const;
  std::wstring SentLog() const;

 private:
  std::wstring ItemText(int controlId) const;
  bool Send(std::uintptr_t command, const void* data, std::size_t size) const;

  std::wstring exe_;
  Process process_;
};

// The bytes an escaped log stands for (see skimmer_commands.h).
std::string DecodeByteLog(std::wstring_view log);

}  // namespace e2e
