// The stand-in's telnet server: one client at a time on 127.0.0.1, served by its own network thread.
#include "telnet_server.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "skimmer_commands.h"

namespace standin_skimmer {
namespace {

// Plays the server side of a small telnet session on one network thread, which runs Run and alone
// uses the sockets. Calls from the window become commands bound to the current connection; Run
// executes them, then accepts, receives and flushes as select allows. Received bytes pass one by
// one through Take, which drives negotiation, greeting and login. Replies go through Queue and
// Push into a list of timed segments that Flush sends. Results go into news_, which the window
// collects with TakeNews. A mutex guards the commands, the modes and the news.
constexpr unsigned char kIac = 255;
constexpr unsigned char kDont = 254;
constexpr unsigned char kDo = 253;
constexpr unsigned char kWont = 252;
constexpr unsigned char kWill = 251;
constexpr unsigned char kSb = 250;
constexpr unsigned char kSe = 240;
constexpr unsigned char kEcho = 1;
constexpr unsigned char kTerminalType = 24;
constexpr unsigned char kTerminalTypeIs = 0;
constexpr unsigned char kTerminalTypeSend = 1;

// The longest wait in one pass of Run, and so roughly how long a command, a due segment or the
// stop flag can go unnoticed on a quiet connection.
constexpr std::chrono::milliseconds kPoll{50};
// Longer than a poll, so that the pieces of a split message go out in separate sends.
constexpr std::chrono::milliseconds kSplitPause{120};
constexpr std::chrono::milliseconds kListenRetry{500};
// Flood batches are topped up while fewer than this many wait, so a click never waits long behind them.
constexpr std::size_t kFloodBatchesQueued = 4;
// A spot line is about 70 bytes, so a batch is about 14,000 bytes in a single segment.
constexpr int kFloodLinesPerBatch = 200;

constexpr char kGreeting[] = "Welcome to the CW Skimmer stand-in telnet server.\r\nPlease enter your callsign: ";
constexpr const char* kSpotCalls[] = {"QQ9QQ/P", "Q0XYZ", "Q3ZX/P", "QX7KL", "Q5RT", "QQ9ABC", "Q8WW/P", "QZ2MM"};

std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string UtcTime() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  char text[8];
  std::snprintf(text, sizeof text, "%02u%02uZ", static_cast<unsigned>(now.wHour), static_cast<unsigned>(now.wMinute));
  return text;
}

std::string SpotLine(unsigned n) {
  char line[96];
  // Counted in tenths of a kilohertz to stay in whole numbers. For n = 1 this is 140037, printed
  // as 14003.7, with the callsign Q0XYZ, 6 dB and 19 WPM. The modulo keeps the values from 14000.0
  // to 14069.9, so the columns keep their width and the line fits the buffer.
  const unsigned kiloHertzTenths = 140000 + (n * 37) % 700;
  std::snprintf(line, sizeof line, "DX de SKIMMER-#:  %5u.%u  %-10s CW %3u dB %2u WPM CQ      %s\r\n",
                kiloHertzTenths / 10, kiloHertzTenths % 10, kSpotCalls[n % std::size(kSpotCalls)], 5 + n % 30,
                18 + n % 20, UtcTime().c_str());
  return line;
}

void SetNonBlocking(SOCKET s) {
  u_long on = 1;
  ioctlsocket(s, FIONBIO, &on);
}

// Adds the number and the closing parenthesis, so the text passed in must end with an open one, as
// in "(error ".
std::wstring ErrorText(const wchar_t* what, int error) { return what + std::to_wstring(error) + L")"; }

}  // namespace

// Compares exactly, so callers with mixed case must lower the name first, as ParseOptions does.
// The first two modes are named for what they leave out, hence the inverted flags. An unknown name
// returns false and changes nothing.
bool SetMode(Modes& modes, std::wstring_view name, bool on) {
  if (name == kModeNoNegotiation) modes.negotiation = !on;
  else if (name == kModeNoGreet) modes.greeting = !on;
  else if (name == kModeFlood) modes.flood = on;
  else if (name == kModeCloseMidChunk) modes.closeMidChunk = on;
  else if (name == kModeGlue) modes.glue = on;
  else if (name == kModeSplit) modes.split = on;
  else return false;
  return true;
}

std::wstring DescribeModes(const Modes& modes) {
  std::wstring text;
  const auto add = [&](bool on, const wchar_t* name) {
    // The comma goes before every name but the first: flood and split together read "Modes: flood,
    // split".
    if (on) text += (text.empty() ? L"" : L", ") + std::wstring(name);
  };
  add(!modes.negotiation, L"no negotiation");
  add(!modes.greeting, L"no greeting");
  add(modes.flood, L"flood");
  add(modes.closeMidChunk, L"close mid-chunk");
  add(modes.glue, L"glue");
  add(modes.split, L"split");
  return L"Modes: " + (text.empty() ? std::wstring(L"none") : text);
}

TelnetServer::TelnetServer(unsigned short port, Modes modes, unsigned seed)
    : port_(port), modes_(modes), random_(seed) {}

TelnetServer::~TelnetServer() {
  // The flag must be set before the join, or Run would not end. The thread closes its own sockets
  // on the way out; without a Start there is no thread to join.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void TelnetServer::Start() { thread_ = std::thread([this] { Run(); }); }

// Called from the window's thread; the command runs later on the network thread. The connection
// number is noted under the lock and compared again when the command runs, so a click meant for
// one client is dropped, not sent to the next one. True therefore means accepted, not sent.
bool TelnetServer::ForThisConnection(std::function<void()> command) {
  std::lock_guard lock(mutex_);
  if (!hasClient_) return false;
  const unsigned connection = connections_;
  commands_.push_back([this, connection, command = std::move(command)] {
    if (client_ != INVALID_SOCKET && connections_ == connection) command();
  });
  return true;
}

bool TelnetServer::Click(std::string picked) {
  return ForThisConnection([this, picked = std::move(picked)] { QueueClick(picked); });
}

bool TelnetServer::SendRaw(std::string bytes) {
  return ForThisConnection([this, bytes = std::move(bytes)] { Queue(bytes); });
}

void TelnetServer::CloseClient() {
  ForThisConnection([this] { Close(L"Closed by the stand-in"); });
}

// The network thread reads the modes when it needs them, so a change applies from its next read;
// segments already queued stay as they are.
void TelnetServer::SetModes(const Modes& modes) {
  std::lock_guard lock(mutex_);
  modes_ = modes;
}

Modes TelnetServer::CurrentModes() const {
  std::lock_guard lock(mutex_);
  return modes_;
}

ServerNews TelnetServer::TakeNews() {
  std::lock_guard lock(mutex_);
  ServerNews taken = std::move(news_);
  news_ = ServerNews{};
  // The totals are carried over because they describe the connection, not the time since the last
  // call; without this the window would see them drop to 0 after each fetch.
  news_.connections = taken.connections;
  news_.sentTotal = taken.sentTotal;
  return taken;
}

template <class Change>
void TelnetServer::Publish(Change change) {
  // The change runs with the mutex held, so it must not call anything that locks it again, such as
  // CurrentModes or Publish.
  std::lock_guard lock(mutex_);
  change(news_);
}

void TelnetServer::Run() {
  auto nextListen = Clock::now();
  while (!stop_) {
    // The first pass tries at once; after a failure the next try waits for kListenRetry while
    // commands are still handled.
    if (listener_ == INVALID_SOCKET && Clock::now() >= nextListen && !Listen()) {
      nextListen = Clock::now() + kListenRetry;
    }

    std::vector<std::function<void()>> commands;
    {
      std::lock_guard lock(mutex_);
      // Takes the whole list in one step and runs it after the lock is released, since the
      // commands lock the same mutex through CurrentModes and Publish.
      commands.swap(commands_);
    }
    for (auto& command : commands) command();
    // A client that never answers DO TERMINAL-TYPE still gets its greeting.
    if (client_ != INVALID_SOCKET && stage_ != Stage::Ready && Clock::now() >= negotiationDeadline_) Greet();
    KeepFlooding();

    fd_set readable;
    fd_set writable;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    if (listener_ != INVALID_SOCKET) FD_SET(listener_, &readable);
    if (client_ != INVALID_SOCKET) {
      FD_SET(client_, &readable);
      // Asks for writability only when a segment is due. An idle socket is nearly always writable,
      // so asking every time would make select return at once and the loop spin.
      if (!outgoing_.empty() && outgoing_.front().due <= Clock::now()) FD_SET(client_, &writable);
    }
    // On Windows select fails when it is given no socket at all, so the thread sleeps instead
    // while there is no listener.
    if (readable.fd_count == 0) {
      std::this_thread::sleep_for(kPoll);
      continue;
    }
    timeval timeout{0, static_cast<long>(std::chrono::microseconds(kPoll).count())};
    if (select(0, &readable, &writable, nullptr, &timeout) == SOCKET_ERROR) {
      std::this_thread::sleep_for(kPoll);
      continue;
    }
    // A socket handle can be reused at once, so a stale mark may hit a new client; the calls below
    // only find nothing to do then.
    if (listener_ != INVALID_SOCKET && FD_ISSET(listener_, &readable)) Accept();
    if (client_ != INVALID_SOCKET && FD_ISSET(client_, &readable)) Receive();
    if (client_ != INVALID_SOCKET && FD_ISSET(client_, &writable)) Flush();
    // Checked after Flush, so the half message has been handed to the socket in full, in all its
    // pieces under split, before the connection closes.
    if (client_ != INVALID_SOCKET && closeWhenSent_ && outgoing_.empty()) {
      Close(L"Closed by the stand-in in the middle of a message");
    }
  }
  if (client_ != INVALID_SOCKET) Close(L"Stand-in ended");
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
  listener_ = INVALID_SOCKET;
}

bool TelnetServer::Listen() {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port_);
  // Loopback only: the stand-in offers nothing to other machines.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (s == INVALID_SOCKET || bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == SOCKET_ERROR ||
      listen(s, SOMAXCONN) == SOCKET_ERROR) {
    // Read before closesocket, which could replace the error code.
    const int error = WSAGetLastError();
    if (s != INVALID_SOCKET) closesocket(s);
    Publish([&](ServerNews& news) {
      news.listenStatus = ErrorText((L"Waiting for port " + std::to_wstring(port_) + L" (error ").c_str(), error);
    });
    return false;
  }
  // The caller may have gone between select and accept; a blocking accept would then hold up the
  // whole thread.
  SetNonBlocking(s);
  listener_ = s;
  Publish([&](ServerNews& news) { news.listenStatus = L"Listening on 127.0.0.1:" + std::to_wstring(port_); });
  return true;
}

void TelnetServer::Accept() {
  SOCKET s = accept(listener_, nullptr, nullptr);
  if (s == INVALID_SOCKET) return;
  // The newest connection wins. The old client has to be closed while client_ still holds its
  // socket.
  if (client_ != INVALID_SOCKET) Close(L"Replaced by a new connection");
  SetNonBlocking(s);
  // Every message goes out as written, so a test sees the chunks the stand-in meant.
  BOOL noDelay = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
  {
    // Under the lock, so no command can be bound to the connection this one replaces.
    std::lock_guard lock(mutex_);
    client_ = s;
    hasClient_ = true;
    ++connections_;
  }
  sentTotal_ = 0;
  // The parser starts afresh, so a telnet command or line the former client left half sent cannot
  // run into the new client's bytes.
  parse_ = Parse::Data;
  subnegotiation_.clear();
  line_.clear();
  loggedIn_ = false;
  closeWhenSent_ = false;
  outgoing_.clear();
  Publish([&](ServerNews& news) {
    news.newConnection = true;
    // Drops bytes of the former connection that the window has not fetched yet; they would
    // otherwise appear in the new connection's logs.
    news.received.clear();
    news.sent.clear();
    news.connections = connections_.load();
    news.sentTotal = 0;
    // An empty value still counts as set, so the window clears the field of the former client.
    news.terminalType = "";
    news.login = "";
    news.clientStatus = L"Client connected";
  });
  if (CurrentModes().negotiation) {
    Queue(Bytes({kIac, kWill, kEcho, kIac, kDo, kTerminalType}));
    stage_ = Stage::AwaitingWill;
    // Covers the whole negotiation: the wait for WILL and the wait for the type itself share this
    // one deadline.
    negotiationDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNegotiationWaitMs);
  } else {
    Greet();
  }
}

void TelnetServer::Receive() {
  char buffer[4096];
  const int n = recv(client_, buffer, sizeof buffer, 0);
  if (n == 0) {
    Close(L"Client closed the connection");
    return;
  }
  if (n == SOCKET_ERROR) {
    const int error = WSAGetLastError();
    // WSAEWOULDBLOCK only means there is nothing to read after all, which a stale mark from select
    // can cause.
    if (error != WSAEWOULDBLOCK) Close(ErrorText(L"Connection lost (error ", error));
    return;
  }
  const std::string_view received(buffer, static_cast<std::size_t>(n));
  Publish([&](ServerNews& news) { news.received += received; });
  for (const char c : received) Take(static_cast<unsigned char>(c));
}

void TelnetServer::Flush() {
  // Due times never decrease along the queue, so the first segment that is not due ends the round.
  while (!outgoing_.empty() && outgoing_.front().due <= Clock::now()) {
    Segment& front = outgoing_.front();
    const int n = send(client_, front.bytes.data(), static_cast<int>(front.bytes.size()), 0);
    if (n == SOCKET_ERROR) {
      const int error = WSAGetLastError();
      // A full send buffer is no error: the rest of the segment stays at the front for a later
      // pass. After Close the queue is empty and front no longer valid, hence the return.
      if (error != WSAEWOULDBLOCK) Close(ErrorText(L"Connection lost (error ", error));
      return;
    }
    const auto count = static_cast<std::size_t>(n);
    sentTotal_ += count;
    Publish([&](ServerNews& news) {
      // Logs just the part the socket took, as send may accept less than it was given. Flood
      // batches count in the total but stay out of the log.
      if (front.logged) news.sent.append(front.bytes, 0, count);
      news.sentTotal = sentTotal_;
    });
    front.bytes.erase(0, count);
    if (front.bytes.empty()) outgoing_.pop_front();
  }
}

void TelnetServer::Close(const std::wstring& status) {
  // Reading what the client still sent first: closing over unread data would reset the connection,
  // and the client could lose what it had not read yet.
  char buffer[4096];
  int n = 0;
  // Ends because the socket is non-blocking: once nothing is waiting, recv fails instead of
  // pausing the thread. The bytes are logged but not parsed.
  while ((n = recv(client_, buffer, sizeof buffer, 0)) > 0) {
    const std::string_view received(buffer, static_cast<std::size_t>(n));
    Publish([&](ServerNews& news) { news.received += received; });
  }
  shutdown(client_, SD_SEND);
  closesocket(client_);
  {
    std::lock_guard lock(mutex_);
    client_ = INVALID_SOCKET;
    hasClient_ = false;
  }
  // Segments not sent yet are dropped with the connection.
  outgoing_.clear();
  closeWhenSent_ = false;
  stage_ = Stage::Ready;
  Publish([&](ServerNews& news) { news.clientStatus = status; });
}

void TelnetServer::Take(unsigned char byte) {
  switch (parse_) {
    case Parse::Data:
      if (byte == kIac) {
        parse_ = Parse::Iac;
      } else if (byte == '\r' || byte == '\n') {
        // CR and LF each end a line. For CR LF the second call finds line_ empty and does nothing,
        // and the null of a CR NUL pair is skipped below.
        OnLine();
      } else if (byte != 0) {
        line_ += static_cast<char>(byte);
      }
      break;
    case Parse::Iac:
      parse_ = Parse::Data;
      // A doubled IAC stands for one data byte of 255. WILL, WONT, DO and DONT (251 to 254) wait
      // for their option byte, SB opens a subnegotiation, and other commands are dropped.
      if (byte == kIac) line_ += static_cast<char>(byte);
      if (byte >= kWill && byte <= kDont) {
        verb_ = byte;
        parse_ = Parse::Option;
      }
      if (byte == kSb) {
        subnegotiation_.clear();
        parse_ = Parse::Sub;
      }
      break;
    case Parse::Option:
      OnOption(verb_, byte);
      parse_ = Parse::Data;
      break;
    case Parse::Sub:
      if (byte == kIac) parse_ = Parse::SubIac;
      else subnegotiation_ += static_cast<char>(byte);
      break;
    case Parse::SubIac:
      // Inside a subnegotiation a doubled IAC is again one data byte, and IAC SE ends it. Another
      // byte after IAC abandons it without acting on what was collected.
      if (byte == kIac) {
        subnegotiation_ += static_cast<char>(byte);
        parse_ = Parse::Sub;
      } else {
        if (byte == kSe) OnSubnegotiation();
        parse_ = Parse::Data;
      }
      break;
  }
}

void TelnetServer::OnOption(unsigned char verb, unsigned char option) {
  // Only the terminal type moves the session on; the answers to WILL ECHO are only logged.
  if (option != kTerminalType || stage_ != Stage::AwaitingWill) return;
  if (verb == kWill) {
    Queue(Bytes({kIac, kSb, kTerminalType, kTerminalTypeSend, kIac, kSe}));
    stage_ = Stage::AwaitingTerminalType;
  } else if (verb == kWont) {
    Greet();
  }
}

void TelnetServer::OnSubnegotiation() {
  // Expects the option, then IS, then the name: 24, 0 and "ansi" give the type "ansi". The name
  // may be empty.
  if (subnegotiation_.size() < 2 || static_cast<unsigned char>(subnegotiation_[0]) != kTerminalType ||
      static_cast<unsigned char>(subnegotiation_[1]) != kTerminalTypeIs) {
    return;
  }
  const std::string type = subnegotiation_.substr(2);
  Publish([&](ServerNews& news) { news.terminalType = type; });
  // The type is shown whenever it arrives, but greets only if it was awaited, so a late answer
  // after the deadline brings no second greeting.
  if (stage_ == Stage::AwaitingTerminalType) Greet();
}

void TelnetServer::OnLine() {
  if (line_.empty()) return;
  // The first line is the login; later ones are only logged, with the bytes that carried them.
  if (!loggedIn_) {
    // Also opens the way for KeepFlooding, which waits for the login.
    loggedIn_ = true;
    const std::string login = line_;
    Publish([&](ServerNews& news) {
      news.login = login;
      news.clientStatus = L"Logged in";
    });
    Queue("Hello " + login + ", you are logged in to the stand-in skimmer.\r\n");
  }
  line_.clear();
}

void TelnetServer::Greet() {
  stage_ = Stage::Ready;
  if (CurrentModes().greeting) Queue(kGreeting);
}

void TelnetServer::Queue(std::string bytes, bool logged, bool pause) {
  if (client_ == INVALID_SOCKET || bytes.empty()) return;
  // Flood batches, marked as not logged, and single bytes are never split.
  if (!logged || bytes.size() < 2 || !CurrentModes().split) {
    Push(std::move(bytes), logged, pause);
    return;
  }
  std::vector<std::size_t> cuts;
  // Capped by the length, so there are always enough different cut positions and the loop below
  // ends: two bytes give two pieces with the one cut at 1.
  const std::size_t pieces = RandomIn(2, std::min<std::size_t>(4, bytes.size()));
  while (cuts.size() + 1 < pieces) {
    const std::size_t cut = RandomIn(1, bytes.size() - 1);
    if (std::find(cuts.begin(), cuts.end(), cut) == cuts.end()) cuts.push_back(cut);
  }
  std::sort(cuts.begin(), cuts.end());
  // With the end as last cut, the loop covers the whole message: cuts 3 and 7 in 10 bytes give
  // pieces of 3, 4 and 3.
  cuts.push_back(bytes.size());
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    Push(bytes.substr(from, cut - from), true, pause || from != 0);
    from = cut;
  }
}

void TelnetServer::Push(std::string bytes, bool logged, bool pause) {
  const auto now = Clock::now();
  // Each segment is due no earlier than the one before it, which keeps the order. Three pieces
  // pushed at time 0 are due at 0, 120 and 240 ms, and a message queued behind them at 240 too. A
  // time in the past, or one left over from an emptied queue, is moved to now.
  if (outgoing_.empty() || lastDue_ < now) lastDue_ = now;
  if (pause) lastDue_ += kSplitPause;
  outgoing_.push_back(Segment{std::move(bytes), logged, lastDue_});
}

std::size_t TelnetServer::RandomIn(std::size_t low, std::size_t high) {
  return std::uniform_int_distribution<std::size_t>(low, high)(random_);
}

void TelnetServer::QueueClick(const std::string& picked) {
  const std::string message = "To ALL de SKIMMER " + UtcTime() + " : Clicked on \"" + picked + "\"\r\n";
  // One copy serves the whole click, so a mode switched meanwhile cannot mix two behaviours.
  // closemidchunk takes precedence over glue.
  const Modes modes = CurrentModes();
  if (!modes.closeMidChunk && modes.glue) {
    std::string glued;
    for (std::size_t n = RandomIn(1, 3); n > 0; --n) glued += SpotLine(floodLines_++);
    glued += message;
    for (std::size_t n = RandomIn(0, 2); n > 0; --n) glued += SpotLine(floodLines_++);
    const std::string next = SpotLine(floodLines_++);
    // From 1 to one less than the length, so both parts of the cut line hold at least one byte.
    const std::size_t head = RandomIn(1, next.size() - 1);
    Queue(glued + next.substr(0, head));
    Queue(next.substr(head), true, true);  // the rest of the cut line, a send of its own
    return;
  }
  if (!modes.closeMidChunk) {
    Queue(message);
    return;
  }
  if (client_ == INVALID_SOCKET) return;
  Queue(message.substr(0, message.size() / 2));
  // Run closes the connection once the queue is empty; until then this flag also holds back
  // KeepFlooding, which would keep refilling it.
  closeWhenSent_ = true;
}

void TelnetServer::KeepFlooding() {
  if (client_ == INVALID_SOCKET || !loggedIn_ || closeWhenSent_ || !CurrentModes().flood) return;
  // Counts all waiting segments, clicks and replies included. The client check above matters here:
  // without a client Queue adds nothing and this loop would not end.
  while (outgoing_.size() < kFloodBatchesQueued) {
    std::string batch;
    for (int i = 0; i < kFloodLinesPerBatch; ++i) batch += SpotLine(floodLines_++);
    Queue(std::move(batch), false);
  }
}

}  // namespace standin_skimmer
