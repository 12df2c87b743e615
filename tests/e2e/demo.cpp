// The demo mode of the driver: a short listener's session played through Corvane's real user interface.
#include "demo.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/window_ids.h"
#include "check/check_ids.h"
#include "entry/entry_view.h"
#include "mrp40_commands.h"
#include "popup_menu.h"
#include "process.h"
#include "rx/rx_ids.h"
#include "screenshot.h"
#include "skimmer_commands.h"
#include "skimmer_standin.h"
#include "standin_ids.h"
#include "test_paths.h"
#include "text.h"
#include "ui/light_mark.h"
#include "ui/light_queries.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

namespace {

namespace ids = corvane::ids;
using corvane::entry::Light;
using corvane::ui::LightMark;
using namespace std::chrono_literals;

// The pane menu's and the click popup's commands, counted from the top without the separators.
constexpr int kCopyToNumberHeard = 4;
constexpr int kSkimmerWorked = 3;

class DemoSession {
 public:
  DemoSession(std::wstring pictures, FILE* log) : pictures_(std::move(pictures)), log_(log) {}

  // The stand-in logger, then Corvane, each started again when its windows do not come up.
  bool StartDesk() {
    return Step("the stand-in logger's windows appear", [&] { return StartLogger(); }) &&
           Step("Corvane's main window appears", [&] { return StartCorvane(); });
  }

  bool Run() {
    return StartDesk() && Step("the desk is laid out, Corvane in front", [&] { return FindMain(); }) &&
           Step("Start MRP40 opens the RX window with decoded text", [&] { return StartMrp40(); }) &&
           Step("a Ctrl+click on QQ9QQ/P puts it into the heard callsign, the keys staying in the field",
                [&] { return CtrlClickInPane(L"QQ9QQ/P", false, ids::kEdCallHRD, L"QQ9QQ/P", L"rx-marks"); }) &&
           Step("a double-click on 014 copies it to the heard number",
                [&] { return PickFromPane(L"014", kCopyToNumberHeard, ids::kEdNR1, L"014", L"rx-popup"); }) &&
           Step("a Ctrl+Shift+click on TT7 puts it into the worked number as digits",
                [&] { return CtrlClickInPane(L"TT7", true, ids::kEdNR2, L"007", nullptr); }) &&
           Step("Start CW Skimmer connects to the stand-in", [&] { return StartSkimmer(); }) &&
           Step("a click on Q0XYZ in CW Skimmer gives the worked callsign",
                [&] { return PickFromSkimmer(L"Q0XYZ", kSkimmerWorked, ids::kEdCallWKD, L"Q0XYZ", L"skimmer-popup"); }) &&
           Step("Save QSO puts the entry in the logger's saved list", [&] { return SaveQso(); }) &&
           Step("the next entry is typed, its worked call picked from the Check window, every field delivered",
                [&] { return TypeNextEntry(); }) &&
           Step("the logger's new-QSO window closes: the worked call is not delivered",
                [&] { return CloseNewQso(); }) &&
           Step("the new-QSO window opens again and the worked call catches up", [&] { return ReopenNewQso(); }) &&
           Step("the settings window shows the three paths", [&] { return ShowSettings(); }) &&
           Step("MRP40 stops answering and CW Skimmer's link drops: the menu marks show it",
                [&] { return LoseDecoderAndSkimmer(); });
  }

  // Returns when the listener has closed Corvane.
  void WaitWhileCorvaneRuns() const { WaitForSingleObject(corvane_.Handle(), INFINITE); }

 private:
  // Says why a step failed, for the log; false, as the step's result.
  template <class... Args>
  bool Failed(const char* why, Args... args) const {
    std::fprintf(log_, "demo: ");
    std::fprintf(log_, why, args...);
    std::fprintf(log_, "\n");
    return false;
  }

  template <class Action>
  bool Step(const char* what, Action action) {
    const bool done = action();
    std::fprintf(log_, "demo: %s: %s\n", what, done ? "done" : "FAILED");
    std::fflush(log_);
    return done;
  }

  // A first start under a fresh Wine prefix can take long, or come to nothing: the windows are
  // the proof that a program is up, and a start without them is ended and made again.
  bool StartUntilUp(Process& process, const std::wstring& exe, const char* name, const std::function<bool()>& up) {
    constexpr int kStarts = 3;
    const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\'));
    for (int start = 1; start <= kStarts; ++start) {
      if (process.Start(exe, std::wstring(), folder) && WaitUntil(up, 60s)) return true;
      std::fprintf(log_, "demo: %s did not come up (start %d of %d)\n", name, start, kStarts);
      std::fflush(log_);
      process.End();
    }
    return false;
  }

  bool StartLogger() {
    return StartUntilUp(logger_, Paths().logger, "the stand-in logger", [&] {
      return FindTopWindow(standin_logger::kControlClass, logger_.Id()) &&
             FindTopWindow(standin_logger::kContestClass, logger_.Id()) &&
             FindTopWindow(standin_logger::kNewQsoClass, logger_.Id());
    });
  }

  bool StartCorvane() {
    return StartUntilUp(corvane_, Paths().corvane, "Corvane", [&] {
      HWND main = FindTopWindow(Wide(ids::kMainClass), corvane_.Id());
      return main && IsWindowVisible(main) && FindTopWindow(Wide(corvane::rx::ids::kRxWindowClass), corvane_.Id());
    });
  }

  // Every window where its content shows whole, none over another: Corvane's column at the left
  // (main window, RX window, CW Skimmer, the settings), the logger's at the right (its control
  // window, its contest and new-QSO windows side by side, then MRP40 and Corvane's Check window side
  // by side, as wide as the control window together, down to the desk's bottom). Run again whenever
  // a window has come up.
  void LayOut() {
    constexpr int kGap = 4;
    auto size = [](HWND window) {
      RECT r{};
      GetWindowRect(window, &r);
      return SIZE{r.right - r.left, r.bottom - r.top};
    };
    auto move = [](HWND window, int x, int y, const SIZE& to) {
      SetWindowPos(window, nullptr, x, y, to.cx, to.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const HWND logger = FindTopWindow(standin_logger::kControlClass, logger_.Id());
    const HWND contest = FindTopWindow(standin_logger::kContestClass, logger_.Id());
    const HWND newQso = FindTopWindow(standin_logger::kNewQsoClass, logger_.Id());
    const HWND mrp40 = FindTopWindow(standin_mrp40::kMainClass);
    const HWND skimmer = FindTopWindow(standin_skimmer::kMainClass);
    const HWND settings = FindTopWindow(Wide(ids::kSettingsClass), corvane_.Id());

    int y = 0, leftWidth = 0;
    for (HWND window : {main_, rx_, skimmer, settings}) {
      if (!window) continue;
      const SIZE s = size(window);
      move(window, 0, y, s);
      y += s.cy + kGap;
      leftWidth = std::max<int>(leftWidth, s.cx);
    }
    const int x = leftWidth + kGap;
    const SIZE control = size(logger);
    move(logger, x, 0, control);
    y = control.cy + kGap;
    const SIZE contestSize = size(contest), newQsoSize = size(newQso);
    move(contest, x, y, contestSize);
    move(newQso, x + contestSize.cx + kGap, y, newQsoSize);
    y += std::max(contestSize.cy, newQsoSize.cy) + kGap;
    const SIZE checkSize = size(check_);
    move(check_, x + control.cx - checkSize.cx, y, checkSize);
    if (mrp40) move(mrp40, x, y, SIZE{control.cx - checkSize.cx - kGap, GetSystemMetrics(SM_CYSCREEN) - y});
  }

  // The proof of the layout: every window inside the desk, none over another.
  bool EveryWindowUncovered() {
    std::vector<HWND> windows{main_,
                              rx_,
                              check_,
                              FindTopWindow(Wide(ids::kSettingsClass), corvane_.Id()),
                              FindTopWindow(standin_logger::kControlClass, logger_.Id()),
                              FindTopWindow(standin_logger::kContestClass, logger_.Id()),
                              FindTopWindow(standin_logger::kNewQsoClass, logger_.Id()),
                              FindTopWindow(standin_mrp40::kMainClass),
                              FindTopWindow(standin_skimmer::kMainClass)};
    const RECT desk{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    bool uncovered = true;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      RECT a{}, overlap{};
      if (!windows[i] || !IsWindowVisible(windows[i]) || !GetWindowRect(windows[i], &a)) {
        std::fprintf(log_, "demo: window %zu of the desk is not shown\n", i);
        uncovered = false;
        continue;
      }
      if (a.left < desk.left || a.top < desk.top || a.right > desk.right || a.bottom > desk.bottom) {
        std::fprintf(log_, "demo: window %zu reaches beyond the desk\n", i);
        uncovered = false;
      }
      for (std::size_t j = i + 1; j < windows.size(); ++j) {
        RECT b{};
        if (windows[j] && GetWindowRect(windows[j], &b) && IntersectRect(&overlap, &a, &b)) {
          std::fprintf(log_, "demo: windows %zu and %zu overlap\n", i, j);
          uncovered = false;
        }
      }
    }
    return uncovered;
  }

  void Picture(const wchar_t* name, HWND window) {
    Settle(400ms);  // the last repaint of the windows shown
    SaveScreenshotOf(pictures_ + L"\\" + name + L".bmp", window);
  }
  // The part of the screen that holds the windows, frames and all.
  void PictureOf(const wchar_t* name, std::initializer_list<HWND> windows) {
    RECT area{};
    for (HWND window : windows) {
      RECT r{};
      GetWindowRect(window, &r);
      UnionRect(&area, &area, &r);
    }
    Settle(400ms);
    SaveScreenshot(pictures_ + L"\\" + name + L".bmp", area);
  }

  bool FindMain() {
    main_ = FindTopWindow(Wide(ids::kMainClass), corvane_.Id());
    rx_ = FindTopWindow(Wide(corvane::rx::ids::kRxWindowClass), corvane_.Id());
    check_ = FindTopWindow(Wide(corvane::check::ids::kCheckWindowClass), corvane_.Id());
    if (!main_ || !rx_ || !check_) return false;
    LayOut();
    BringToFront(main_);
    Picture(L"main-window", main_);
    return true;
  }

  bool StartMrp40() {
    PostMessageW(main_, WM_COMMAND, ids::kMenuStartMrp40, 0);
    pane_ = FindDescendantById(rx_, corvane::rx::ids::kRxPanel);
    // The stand-in decodes its contest at its own pace: wait until the first exchange is through.
    if (!WaitUntil([&] { return IsWindowVisible(rx_) && ReadText(pane_).find(L"TU 5NN 014") != std::wstring::npos; },
                   60s))
      return false;
    LayOut();
    Picture(L"rx-window", rx_);
    return true;
  }

  bool PickFromPane(const std::wstring& word, int command, int field, const std::wstring& expected,
                    const wchar_t* picture) {
    // Wine now and then drops a click while it activates a window: a listener would click again.
    HWND menu = nullptr;
    for (int attempt = 0; !menu && attempt < 3; ++attempt) {
      if (!ClickAt(pane_, PointOfText(pane_, word), 2)) return false;
      menu = WaitForPopupMenu(corvane_.Id(), 3s);
    }
    if (picture) Picture(picture, nullptr);
    return ChooseFromMenu(menu, command) && FieldShows(field, expected);
  }

  // The listener types in the main window and takes a word from the pane with the mouse alone: the
  // word reaches its field, and the keys stay where they were.
  bool CtrlClickInPane(const std::wstring& word, bool shift, int field, const std::wstring& expected,
                       const wchar_t* picture) {
    const HWND typing = FindDescendantById(main_, ids::kEdCallHRD);
    if (!TypeInto(typing, L"")) return Failed("the heard call did not take the keys");
    // The click into the field may still be activating Corvane: the Ctrl+click comes once it is in front.
    if (!WaitUntil([&] { return GetForegroundWindow() == main_; }))
      return Failed("a %ls is in front before the click", ClassOf(GetForegroundWindow()).c_str());
    bool shown = false;
    // Wine now and then drops a click: a listener would click again.
    for (int attempt = 0; !shown && attempt < 3; ++attempt) {
      const HeldKeys held = shift ? HeldKeys({VK_CONTROL, VK_SHIFT}) : HeldKeys({VK_CONTROL});
      if (!ClickAsItStands(pane_, PointOfText(pane_, word))) return Failed("the pane was not under the mouse");
      shown = FieldShows(field, expected, 3s);
      if (!shown) Failed("the Ctrl+click on %ls was not taken (try %d of 3)", word.c_str(), attempt + 1);
    }
    if (!shown) return Failed("the field shows \"%ls\"", ReadText(FindDescendantById(main_, field)).c_str());
    if (FocusedWindowOf(typing) != typing) return Failed("the keys are in a %ls", ClassOf(FocusedWindowOf(typing)).c_str());
    if (GetForegroundWindow() != main_) return Failed("a %ls is in front", ClassOf(GetForegroundWindow()).c_str());
    if (picture) PictureOf(picture, {main_, rx_});
    return true;
  }

  bool StartSkimmer() {
    PostMessageW(main_, WM_COMMAND, ids::kMenuStartSkimmer, 0);
    if (!skimmer_.Adopt()) return false;
    LayOut();
    if (!WaitUntil([&] { return skimmer_.Login() == L"Q0QQ"; }, 30s)) {
      std::fprintf(log_, "demo: CW Skimmer's login is \"%ls\"\n", skimmer_.Login().c_str());
      return false;
    }
    // A loaded machine can hold a read of MRP40 up for a moment: its mark then shows a cross until
    // the next read is answered.
    if (!MarkShows(ids::kMenuStartSkimmer, LightMark::Disc) || !MarkShows(ids::kMenuStartMrp40, LightMark::Disc)) {
      std::fprintf(log_, "demo: the menu marks are %d (MRP40) and %d (CW Skimmer)\n", MarkOf(ids::kMenuStartMrp40),
                   MarkOf(ids::kMenuStartSkimmer));
      return false;
    }
    Picture(L"menu-marks-working", main_);
    return true;
  }

  bool PickFromSkimmer(const std::wstring& call, int command, int field, const std::wstring& expected,
                       const wchar_t* picture) {
    BringToFront(main_);
    if (!skimmer_.Click(call)) return false;
    HWND menu = WaitForPopupMenu(corvane_.Id());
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
    Picture(L"logger-saved", control);
    return true;
  }

  // The worked call goes to the new-QSO window, the other three fields to the contest window. Its
  // first four characters typed, the worked call is picked from the Check window.
  bool TypeNextEntry() {
    BringToFront(main_);
    const struct {
      int field;
      const wchar_t* typed;
      const wchar_t* shown;
    } entry[] = {{ids::kEdCallHRD, L"dl1abc", L"DL1ABC"},
                 {ids::kEdNR1, L"011", L"011"},
                 {ids::kEdCallWKD, L"q0xy", L"Q0XY"},
                 {ids::kEdNR2, L"7", L"7"}};
    for (const auto& e : entry) {
      if (!TypeInto(FindDescendantById(main_, e.field), e.typed) || !FieldShows(e.field, e.shown)) return false;
      if (e.field == ids::kEdCallWKD && !PickFromCheckWindow(L"Q0XYZ")) return false;
    }
    for (const auto& e : entry) {
      if (!LightShows(e.field, Light::Delivered)) return false;
    }
    Picture(L"lights-delivered", main_);
    return true;
  }

  // The Check window shown from the menu bar, the calls of the demo's check file that contain what was
  // typed, and a click on `call` among them.
  bool PickFromCheckWindow(const std::wstring& call) {
    PostMessageW(main_, WM_COMMAND, ids::kMenuCheck, 0);
    const HWND containing = FindDescendantById(check_, corvane::check::ids::kLbContaining);
    const HWND oneOff = FindDescendantById(check_, corvane::check::ids::kLbOneOff);
    int row = -1;
    if (!WaitUntil([&] {
          const std::vector<std::wstring> rows = ListBoxRows(containing);
          row = static_cast<int>(std::find(rows.begin(), rows.end(), call) - rows.begin());
          return IsWindowVisible(check_) && row < static_cast<int>(rows.size()) && !ListBoxRows(oneOff).empty();
        }))
      return false;
    LayOut();
    Picture(L"check-window", check_);
    Picture(L"desk-check", nullptr);
    if (!ClickAt(containing, PointOnListRow(containing, row))) return false;
    if (!FieldShows(ids::kEdCallWKD, call)) return false;
    // The keyboard is back in the worked call, where the listener types on.
    return WaitUntil([&] { return FocusedWindowOf(main_) == FindDescendantById(main_, ids::kEdCallWKD); });
  }

  // Typed on while the window is away: the logger cannot hold the worked call's new end either.
  bool CloseNewQso() {
    const HWND newQso = FindTopWindow(standin_logger::kNewQsoClass, logger_.Id());
    if (!newQso) return false;
    PostMessageW(newQso, WM_CLOSE, 0, 0);
    if (!WaitUntil([&] { return !IsWindow(newQso); }) || !LightShows(ids::kEdCallWKD, Light::NotDelivered))
      return false;
    BringToFront(main_);
    if (!TypeInto(FindDescendantById(main_, ids::kEdCallWKD), L"")) return false;
    PressKey(VK_END);
    TypeChars(L"/p");
    if (!FieldShows(ids::kEdCallWKD, L"Q0XYZ/P") || !LightShows(ids::kEdCallWKD, Light::NotDelivered)) return false;
    for (int field : {ids::kEdCallHRD, ids::kEdNR1, ids::kEdNR2}) {
      if (!LightShows(field, Light::Delivered)) return false;
    }
    Picture(L"lights-not-delivered", main_);
    Picture(L"desk-new-qso-closed", nullptr);
    return true;
  }

  // The stand-in's control window has a button for it: the logger opens a fresh new-QSO window.
  bool ReopenNewQso() {
    const HWND control = FindTopWindow(standin_logger::kControlClass, logger_.Id());
    const HWND button = FindDescendantById(control, standin_logger::kReopenNewQsoButtonId);
    DWORD_PTR ignored = 0;
    if (!button || !SendMessageTimeoutW(control, WM_COMMAND, MAKEWPARAM(standin_logger::kReopenNewQsoButtonId, BN_CLICKED),
                                        reinterpret_cast<LPARAM>(button), SMTO_NORMAL, 5000, &ignored))
      return false;
    HWND newQso = nullptr;
    if (!WaitUntil([&] { return (newQso = FindTopWindow(standin_logger::kNewQsoClass, logger_.Id())) && IsWindowVisible(newQso); }))
      return false;
    LayOut();
    // Not a key pressed: the watch's tick finds the window back and sends the field again.
    if (!LightShows(ids::kEdCallWKD, Light::Delivered)) return false;
    for (int id : {standin_logger::kWorkedCallsignMemoId, standin_logger::kWorkedCallsignEditId}) {
      if (!WaitUntil([&] { return ReadText(FindDescendantById(newQso, id)) == L"Q0XYZ/P"; })) return false;
    }
    BringToFront(main_);
    Picture(L"lights-caught-up", main_);
    Picture(L"new-qso-caught-up", newQso);
    return true;
  }

  // MRP40 frozen for longer than the step lasts; CW Skimmer closes Corvane's connection.
  bool LoseDecoderAndSkimmer() {
    const HWND mrp40 = FindTopWindow(standin_mrp40::kMainClass);
    const std::wstring frozenMs = L"15000";
    COPYDATASTRUCT copy{standin_mrp40::kStopAnswering, static_cast<DWORD>(frozenMs.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(frozenMs.data())};
    DWORD_PTR answer = 0;
    if (!mrp40 || !SendMessageTimeoutW(mrp40, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, 5000, &answer) ||
        !answer || !skimmer_.CloseClient())
      return false;
    if (!MarkShows(ids::kMenuStartMrp40, LightMark::Cross) || !MarkShows(ids::kMenuStartSkimmer, LightMark::Cross))
      return false;
    BringToFront(main_);
    Picture(L"menu-marks-lost", main_);
    return true;
  }

  bool ShowSettings() {
    PostMessageW(main_, WM_COMMAND, ids::kMenuSettings, 0);
    HWND settings = nullptr;
    if (!WaitUntil([&] { return (settings = FindTopWindow(Wide(ids::kSettingsClass), corvane_.Id())) && IsWindowVisible(settings); }))
      return false;
    LayOut();
    Picture(L"settings-window", settings);
    if (!EveryWindowUncovered()) return false;
    Picture(L"desk", nullptr);
    return true;
  }

  bool FieldShows(int field, const std::wstring& text, std::chrono::milliseconds within = kDeadline) const {
    return WaitUntil([&] { return ReadText(FindDescendantById(main_, field)) == text; }, within);
  }

  // The states as Corvane's windows answer them, the proof that a picture shows the state it names.
  bool LightShows(int field, Light light) const {
    const HWND control = FindDescendantById(main_, field);
    return WaitUntil([&] { return static_cast<Light>(SendMessageW(control, corvane::ui::kQueryFieldLight, 0, 0)) == light; });
  }
  int MarkOf(int command) const { return static_cast<int>(SendMessageW(main_, corvane::ui::kQueryMenuMark, command, 0)); }
  bool MarkShows(int command, LightMark mark) const {
    return WaitUntil([&] { return MarkOf(command) == static_cast<int>(mark); }, 30s);
  }

  std::wstring pictures_;
  FILE* log_;
  HWND main_ = nullptr, rx_ = nullptr, check_ = nullptr, pane_ = nullptr;
  Process logger_, corvane_;
  SkimmerStandIn skimmer_;
};

}  // namespace

int RunDesk() {
  DemoSession session(std::wstring(), stdout);
  if (!session.StartDesk()) return 1;
  session.WaitWhileCorvaneRuns();
  return 0;
}

int RunDemo(const std::wstring& pictures) {
  // Under a Wine desktop the driver runs detached from the shell: its log is a file, whose last line
  // tells the script that the session is over.
  FILE* log = _wfopen((pictures + L"\\session.log").c_str(), L"w");
  if (!log) return 1;
  DemoSession session(pictures, log);
  const bool played = session.Run();
  std::fprintf(log, "demo: %s\n", played ? "finished" : "stopped");
  std::fclose(log);
  return played ? 0 : 1;
}

}  // namespace e2e
