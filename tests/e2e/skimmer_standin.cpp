// The stand-in CW Skimmer, started for one test: its telnet server's state, its logs, and its commands.
#include "skimmer_standin.h"

#include <cstdlib>
#include <filesystem>

#include "skimmer_commands.h"
#include "test_paths.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

namespace skimmer = standin_skimmer;

namespace {

// Long enough for a loaded machine, short enough that a stuck stand-in fails the call, not the run.
constexpr UINT kCommandTimeoutMs = 5000;

// Gives 0 to 15 for a hex digit of either case, or -1, which DecodeByteLog uses to tell a real \x
// escape from plain text.
int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

}  // namespace

std::string DecodeByteLog(std::wstring_view log) {
  std::string bytes;
  for (std::size_t i = 0; i < log.size(); ++i) {
    const wchar_t c = log[i];
    // Real line breaks only lay the log out for reading.
    if (c == L'\r' || c == L'\n') continue;
    // A backslash that ends the log has nothing to escape and is kept as it is.
    if (c != L'\\' || i + 1 >= log.size()) {
      bytes += static_cast<char>(c);
    } else if (log[i + 1] == L'\\') {
      bytes += '\\';
      ++i;
    } else if (log[i + 1] == L'x' && i + 3 < log.size() && HexValue(log[i + 2]) >= 0 && HexValue(log[i + 3]) >= 0) {
      // For \xFF this is 15 * 16 + 15 = 255; the skip of 3 plus the loop's own step passes all
      // four characters.
      bytes += static_cast<char>(HexValue(log[i + 2]) * 16 + HexValue(log[i + 3]));
      i += 3;
    } else {
      // Not a known escape: only the backslash is taken here, and the next round handles the
      // character after it.
      bytes += '\\';
    }
  }
  return bytes;
}

std::wstring SkimmerStandIn::DefaultExe() {
  return (std::filesystem::path(Paths().logger).parent_path() / L"CwSkimmer.exe").wstring();
}

// The exe's own folder is passed along as the third argument. False means that the process did not
// start or that its server was not listening by the deadline.
bool SkimmerStandIn::Start(const std::wstring& args) {
  const std::wstring folder = std::filesystem::path(exe_).parent_path().wstring();
  if (!process_.Start(exe_, args, folder)) return false;
  return WaitUntil([&] { return Listening(); }, kStartDeadline);
}

bool SkimmerStandIn::Adopt() {
  HWND window = nullptr;
  if (!WaitUntil([&] { return (window = FindTopWindow(skimmer::kMainClass)) != nullptr; }, kStartDeadline)) {
    return false;
  }
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  if (!process_.Adopt(id)) return false;
  return WaitUntil([&] { return Listening(); }, kStartDeadline);
}

HWND SkimmerStandIn::MainWindow() const {
  return process_.Running() ? FindTopWindow(skimmer::kMainClass, process_.Id()) : nullptr;
}

bool SkimmerStandIn::Click(const std::wstring& picked) const {
  // The size is in bytes and leaves out the terminating zero: "5NN" goes as 3 * sizeof(wchar_t) =
  // 6 bytes.
  return Send(skimmer::kClick, picked.data(), picked.size() * sizeof(wchar_t));
}

bool SkimmerStandIn::SendRaw(std::string_view bytes) const {
  return Send(skimmer::kSendRaw, bytes.data(), bytes.size());
}

bool SkimmerStandIn::CloseClient() const { return Send(skimmer::kCloseClient, nullptr, 0); }

bool SkimmerStandIn::SetMode(const wchar_t* mode, bool on) const {
  // The command carries name and state as one text, the mode's name followed by "=1" or "=0".
  const std::wstring assignment = std::wstring(mode) + (on ? L"=1" : L"=0");
  return Send(skimmer::kSetMode, assignment.data(), assignment.size() * sizeof(wchar_t));
}

bool SkimmerStandIn::Quit() {
  if (!Send(skimmer::kQuit, nullptr, 0)) return false;
  // Noted before End(), so that a process which had to be ended by force is not reported as having
  // quit.
  const bool gone = WaitUntil([&] { return !process_.Running(); });
  process_.End();
  return gone;
}

std::wstring SkimmerStandIn::ListenStatus() const { return ItemText(skimmer::kListenStatusId); }

// Only the start of the status is compared, so whatever follows "Listening" does not matter.
bool SkimmerStandIn::Listening() const { return ListenStatus().rfind(L"Listening", 0) == 0; }

std::wstring SkimmerStandIn::ClientStatus() const { return ItemText(skimmer::kClientStatusId); }

unsigned SkimmerStandIn::Connections() const {
  const std::wstring text = ItemText(skimmer::kConnectionsId);
  const std::size_t colon = text.find(L':');
  // Reads the number after the first colon, past any blanks: "x: 2" gives 2. Text without a colon,
  // or without digits after it, gives 0.
  return colon == std::wstring::npos ? 0 : static_cast<unsigned>(std::wcstoul(text.c_str() + colon + 1, nullptr, 10));
}

std::wstring SkimmerStandIn::TerminalType() const { return ItemText(skimmer::kTerminalTypeId); }

std::wstring SkimmerStandIn::Login() const { return ItemText(skimmer::kLoginId); }

std::string SkimmerStandIn::ReceivedBytes() const { return DecodeByteLog(ReceivedLog()); }

std::string SkimmerStandIn::SentBytes() const { return DecodeByteLog(SentLog()); }

std::wstring SkimmerStandIn::ReceivedLog() const { return ItemText(skimmer::kReceivedLogId); }

std::wstring SkimmerStandIn::SentLog() const { return ItemText(skimmer::kSentLogId); }

std::wstring SkimmerStandIn::ItemText(int controlId) const {
  return ReadText(FindDescendantById(MainWindow(), controlId));
}

bool SkimmerStandIn::Send(std::uintptr_t command, const void* data, std::size_t size) const {
  HWND window = MainWindow();
  if (!window) return false;
  COPYDATASTRUCT copy{};
  copy.dwData = command;
  copy.cbData = static_cast<DWORD>(size);
  // WM_COPYDATA wants a non-const pointer, though the receiver should treat the data as read-only.
  // Windows copies it to the other process during the send.
  copy.lpData = const_cast<void*>(data);
  DWORD_PTR answer = FALSE;
  return SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL,
                             kCommandTimeoutMs, &answer) != 0 &&
         answer == TRUE;
}

}  // namespace e2e
