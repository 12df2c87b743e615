// The stand-in MRP40, started for one test: its text window and the commands that change its text.
#include "mrp40_standin.h"

#include <cwchar>

#include <filesystem>

#include "mrp40_commands.h"
#include "test_paths.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

namespace mrp40 = standin_mrp40;

namespace {

// Long enough for a loaded machine, short enough that a stand-in that stopped answering fails the
// call instead of the whole run.
constexpr UINT kCommandTimeoutMs = 5000;

}  // namespace

std::wstring Mrp40StandIn::DefaultExe() {
  return (std::filesystem::path(Paths().logger).parent_path() / L"MRP40StandIn.exe").wstring();
}

bool Mrp40StandIn::Start(const std::wstring& args) {
  const std::wstring folder = std::filesystem::path(exe_).parent_path().wstring();
  if (!process_.Start(exe_, args, folder)) return false;
  return WaitUntil([&] { return TextWindow() != nullptr; }, kStartDeadline);
}

// Null once the process has ended, or while its window lacks the exact title; Send and the reads
// start from here.
HWND Mrp40StandIn::MainWindow() const {
  if (!process_.Running()) return nullptr;
  HWND window = FindTopWindow(mrp40::kMainClass, process_.Id());
  wchar_t title[64] = L"";
  if (window) GetWindowTextW(window, title, 64);
  return window && std::wstring(title) == mrp40::kMainTitle ? window : nullptr;
}

HWND Mrp40StandIn::TextWindow() const {
  HWND window = GetWindow(MainWindow(), GW_CHILD);
  // The text window is known by its place, not by an id: the first child, then three steps on,
  // makes it the fourth in Z order. With fewer children the result is null.
  for (int i = 0; i < 3 && window; ++i) window = GetWindow(window, GW_HWNDNEXT);
  return window;
}

std::wstring Mrp40StandIn::Text() const { return ReadText(TextWindow()); }

bool Mrp40StandIn::Append(const std::wstring& text) const { return Send(mrp40::kAppendText, text); }
bool Mrp40StandIn::SetText(const std::wstring& text) const { return Send(mrp40::kSetText, text); }
bool Mrp40StandIn::Truncate(std::size_t length) const {
  return Send(mrp40::kTruncateText, std::to_wstring(length));
}
bool Mrp40StandIn::Clear() const { return Send(mrp40::kClearText); }
bool Mrp40StandIn::StopAnswering(unsigned ms) const { return Send(mrp40::kStopAnswering, std::to_wstring(ms)); }
bool Mrp40StandIn::StartScript() const { return Send(mrp40::kStartScript); }
bool Mrp40StandIn::StopScript() const { return Send(mrp40::kStopScript); }
bool Mrp40StandIn::SetPace(unsigned ms, bool perWord) const {
  // SetPace(200, true) sends "200w", SetPace(200, false) sends "200".
  return Send(mrp40::kSetPace, std::to_wstring(ms) + (perWord ? L"w" : L""));
}

bool Mrp40StandIn::Send(std::uintptr_t command, const std::wstring& data) const {
  HWND window = MainWindow();
  if (!window) return false;
  COPYDATASTRUCT copy{};
  copy.dwData = command;
  // The size is in bytes and leaves out the terminating null: "12" goes as 4 bytes, so the
  // receiver has to take the length from cbData. A command without data sends 0 bytes.
  copy.cbData = static_cast<DWORD>(data.size() * sizeof(wchar_t));
  copy.lpData = const_cast<wchar_t*>(data.data());
  DWORD_PTR answer = FALSE;
  return SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL,
                             kCommandTimeoutMs, &answer) != 0 &&
         answer == TRUE;
}

namespace {

// The count after `word` in the stand-in's "Text read <n> times, its length <m> times".
unsigned CountAfter(const std::wstring& shown, const wchar_t* word) {
  // For "Text read 12 times, its length 3 times" and the word "its length ", parsing starts at the
  // 3 and stops at the space, giving 3. A missing word gives 0, the same as a true count of zero.
  const std::size_t at = shown.find(word);
  if (at == std::wstring::npos) return 0;
  return static_cast<unsigned>(std::wcstoul(shown.c_str() + at + std::wcslen(word), nullptr, 10));
}

}  // namespace

unsigned Mrp40StandIn::TextReads() const {
  return CountAfter(ReadText(FindDescendantById(MainWindow(), standin_mrp40::kTextReadsId)), L"Text read ");
}

// Both counts come from the one label, told apart by the words before them.
unsigned Mrp40StandIn::LengthReads() const {
  return CountAfter(ReadText(FindDescendantById(MainWindow(), standin_mrp40::kTextReadsId)), L"its length ");
}

}  // namespace e2e
