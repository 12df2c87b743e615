// The demo mode of the driver: a short listener's session played through Corvane's real user interface.
#include "demo.h"

#include <cstdio>
#include <string>

#include "app/window_ids.h"
#include "popup_menu.h"
#include "rx/rx_ids.h"
#include "screenshot.h"
#include "skimmer_standin.h"
#include "standin_ids.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

namespace {

namespace ids = corvane::ids;
using namespace std::chrono_literals;

// The pane menu's and the click popup's commands, counted from the top without the separators.
constexpr int kCopyToHeardCall = 3, kCopyToNumberHeard = 4;
constexpr int kSkimmerWorked = 3, kSkimmerNrWorked = 4;

class DemoSession {
 public:
  DemoSession(std::wstring pictures, FILE* log) : pictures_(std::move(pictures)), log_(log) {}

  bool Run() {
    return Step("Corvane's main window appears", [&] { return FindMain(); }) &&
           Step("Start MRP40 opens the RX window with decoded text", [&] { return StartMrp40(); }) &&
           Step("a double-click on QQ9QQ/P copies it to the heard callsign",
                [&] { return PickFromPane(L"QQ9QQ/P", kCopyToHeardCall, ids::kEdCallHRD, L"QQ9QQ/P", L"rx-popup"); }) &&
           Step("a double-click on 014 copies it to the heard number",
                [&] { return PickFromPane(L"014", kCopyToNumberHeard, ids::kEdNR1, L"014", nullptr); }) &&
           Step("Start CW Skimmer connects to the stand-in", [&] { return StartSkimmer(); }) &&
           Step("a click on Q0XYZ in CW Skimmer gives the worked callsign",
                [&] { return PickFromSkimmer(L"Q0XYZ", kSkimmerWorked, ids::kEdCallWKD, L"Q0XYZ", L"skimmer-popup"); }) &&
           Step("a click on TT7 gives the worked number as digits",
                [&] { return PickFromSkimmer(L"TT7", kSkimmerNrWorked, ids::kEdNR2, L"007", nullptr); }) &&
           Step("Save QSO puts the entry in the logger's saved list", [&] { return SaveQso(); }) &&
           Step("the settings window shows the two paths", [&] { return ShowSettings(); });
  }

 private:
  template <class Action>
  bool Step(const char* what, Action action) {
    const bool done = action();
    std::fprintf(log_, "demo: %s: %s\n", what, done ? "done" : "FAILED");
    std::fflush(log_);
    return done;
  }

  void Picture(const wchar_t* name, HWND window) {
    Settle(400ms);  // the last repaint of the windows shown
    SaveScreenshotOf(pictures_ + L"\\" + name + L".bmp", window);
  }

  bool FindMain() {
    if (!WaitUntil([&] { return (main_ = FindTopWindow(Wide(ids::kMainClass))) && IsWindowVisible(main_); }, 30s))
      return false;
    GetWindowThreadProcessId(main_, &corvane_);
    rx_ = FindTopWindow(Wide(corvane::rx::ids::kRxWindowClass), corvane_);
    BringToFront(main_);
    Picture(L"main-window", main_);
    return rx_ != nullptr;
  }

  bool StartMrp40() {
    PostMessageW(main_, WM_COMMAND, ids::kMenuStartMrp40, 0);
    pane_ = FindDescendantById(rx_, corvane::rx::ids::kRxPanel);
    // The stand-in decodes its contest at its own pace: wait until the first exchange is through.
    if (!WaitUntil([&] { return IsWindowVisible(rx_) && ReadText(pane_).find(L"TU 5NN 014") != std::wstring::npos; },
                   60s))
      return false;
    Picture(L"rx-window", rx_);
    return true;
  }

  bool PickFromPane(const std::wstring& word, int command, int field, const std::wstring& expected,
                    const wchar_t* picture) {
    // Wine now and then drops a click while it activates a window: a listener would click again.
    HWND menu = nullptr;
    for (int attempt = 0; !menu && attempt < 3; ++attempt) {
      if (!ClickAt(pane_, PointOfText(pane_, word), 2)) return false;
      menu = WaitForPopupMenu(corvane_, 3s);
    }
    if (picture) Picture(picture, nullptr);
    return ChooseFromMenu(menu, command) && FieldShows(field, expected);
  }

  bool StartSkimmer() {
    PostMessageW(main_, WM_COMMAND, ids::kMenuStartSkimmer, 0);
    return skimmer_.Adopt() && WaitUntil([&] { return skimmer_.Login() == L"Q0QQ"; }, 30s);
  }

  bool PickFromSkimmer(const std::wstring& call, int command, int field, const std::wstring& expected,
                       const wchar_t* picture) {
    BringToFront(main_);
    if (!skimmer_.Click(call)) return false;
    HWND menu = WaitForPopupMenu(corvane_);
    if (picture) Picture(picture, nullptr);
    return ChooseFromMenu(menu, command) && FieldShows(field, expected);
  }

  bool SaveQso() {
    Picture(L"entry", main_);
    Picture(L"desk-before-save", nullptr);
    HWND control = FindTopWindow(standin_logger::kControlClass);
    HWND saved = FindDescendantById(control, standin_logger::kSavedQsosListId);
    auto savedIt = [&] { return ReadText(saved).find(L"QQ9QQ/P") != std::wstring::npos; };
    // A dropped click leaves the entry in the fields: then, and only then, click again.
    for (int attempt = 0; !savedIt() && attempt < 3; ++attempt) {
      if (!FieldShows(ids::kEdCallHRD, L"QQ9QQ/P")) break;
      if (!Click(FindDescendantById(main_, ids::kBtnSaveQSO))) return false;
      WaitUntil(savedIt, 4s);
    }
    if (!savedIt()) return false;
    // Corvane's windows cover the logger's list: out of the way for one picture.
    ShowWindowAsync(main_, SW_MINIMIZE);
    WaitUntil([&] { return IsIconic(main_) != FALSE; });
    BringToFront(control);
    Picture(L"logger-saved", control);
    ShowWindowAsync(main_, SW_RESTORE);
    WaitUntil([&] { return IsIconic(main_) == FALSE; });
    return true;
  }

  bool ShowSettings() {
    PostMessageW(main_, WM_COMMAND, ids::kMenuSettings, 0);
    HWND settings = nullptr;
    if (!WaitUntil([&] { return (settings = FindTopWindow(Wide(ids::kSettingsClass), corvane_)) && IsWindowVisible(settings); }))
      return false;
    Picture(L"settings-window", settings);
    BringToFront(rx_);
    BringToFront(main_);
    Picture(L"desk", nullptr);
    return true;
  }

  bool FieldShows(int field, const std::wstring& text) const {
    return WaitUntil([&] { return ReadText(FindDescendantById(main_, field)) == text; });
  }

  std::wstring pictures_;
  FILE* log_;
  HWND main_ = nullptr, rx_ = nullptr, pane_ = nullptr;
  DWORD corvane_ = 0;
  SkimmerStandIn skimmer_;
};

}  // namespace

int RunDemo(const std::wstring& pictures) {
  // Under a Wine desktop the driver runs detached from the shell: its log is a file, whose last line
  // tells the script that the session is over.
  FILE* log = _wfopen((pictures + L"\\session.log").c_str(), L"w");
  if (!log) return 1;
  const bool played = DemoSession(pictures, log).Run();
  std::fprintf(log, "demo: %s\n", played ? "finished" : "stopped");
  std::fclose(log);
  return played ? 0 : 1;
}

}  // namespace e2e
