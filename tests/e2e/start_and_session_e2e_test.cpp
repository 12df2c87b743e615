// End to end: how the shell's show command starts Corvane, which windows own which, the session
// ending under it, and a program picker given up. The keyboard layout Corvane loads at start is not
// read here: Wine answers GetKeyboardLayout for the calling thread only.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desk.h"
#include "text.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

std::string FileText(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using StartAndSession = DeskTest;

// A shortcut set to "Minimized" starts programs with 7, one set to "Maximized" with 3.
TEST_F(StartAndSession, TheShowCommandOfTheStartIsTaken) {
  const struct {
    int command;
    bool iconic, zoomed;
  } cases[] = {{SW_SHOWMINNOACTIVE, true, false}, {SW_SHOWMAXIMIZED, false, true}, {SW_SHOWNORMAL, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("show command " + std::to_string(c.command));
    StartCorvane(c.command);
    EXPECT_TRUE(WaitUntil([&] { return (IsIconic(corvane_.Main()) != FALSE) == c.iconic; }));
    EXPECT_TRUE(WaitUntil([&] { return (IsZoomed(corvane_.Main()) != FALSE) == c.zoomed; }));
    corvane_.End();
  }
}

// Only the main window has a taskbar button: the other two are owned by it.
TEST_F(StartAndSession, TheSettingsAndRxWindowsAreOwnedByTheMainWindow) {
  StartCorvane();
  EXPECT_EQ(GetWindow(corvane_.Main(), GW_OWNER), nullptr);
  for (HWND owned : {corvane_.Settings(), corvane_.Rx()}) {
    EXPECT_EQ(GetWindow(owned, GW_OWNER), corvane_.Main());
    EXPECT_EQ(GetWindowLongPtrW(owned, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  }
}

// The session ends: Corvane writes nothing and leaves the contest window hidden as it was.
TEST_F(StartAndSession, TheSessionEndingWritesNothingAndShowsNothing) {
  for (const LPARAM how : {LPARAM{ENDSESSION_LOGOFF}, LPARAM{0}}) {
    SCOPED_TRACE(how ? "logging off" : "shutting down");
    StartLogger();
    ASSERT_TRUE(corvane_.WriteIni("[Main]\r\nHide=1\r\nLeft=100\r\nTop=100\r\n"));
    StartCorvane();
    ExpectContestVisible(false);
    SetWindowPos(corvane_.Main(), nullptr, 230, 170, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return TopLeftOf(corvane_.Main()).x == 230; }));
    const std::string before = FileText(corvane_.IniPath());

    // Asked first whether it may end, then told that it does.
    EXPECT_NE(SendMessageW(corvane_.Main(), WM_QUERYENDSESSION, 0, how), 0);
    PostMessageW(corvane_.Main(), WM_ENDSESSION, TRUE, how);
    ASSERT_TRUE(corvane_.WaitForExit()) << "Corvane did not end with the session";
    EXPECT_EQ(FileText(corvane_.IniPath()), before) << "the settings file was written";
    HWND contest = logger_.TopWindow(lg::kContestClass);
    EXPECT_TRUE(IsWindow(contest) && !IsWindowVisible(contest)) << "the contest window was shown again";
    logger_.End();
  }
}

// A session that does not end after all leaves Corvane as it was.
TEST_F(StartAndSession, AnEndingCalledOffChangesNothing) {
  StartCorvane();
  SendMessageW(corvane_.Main(), WM_ENDSESSION, FALSE, 0);
  EXPECT_TRUE(corvane_.Running());
  EXPECT_TRUE(Answers(corvane_.Main()));
  EXPECT_TRUE(IsWindowVisible(corvane_.Main()));
}

// The picker given up leaves the path that was there.
TEST_F(StartAndSession, CancellingTheProgramPickerLeavesTheField) {
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nMRP=C:\\Radio\\MRP40.exe\r\nCWSkimmer=D:\\CwSkimmer.exe\r\n"));
  StartCorvane();
  const struct {
    int button, field;
    const wchar_t* path;
  } cases[] = {{cv::kBtnMRP, cv::kEdPathMRP, L"C:\\Radio\\MRP40.exe"},
               {cv::kBtnCWSkimmer, cv::kEdPathCWSkimmer, L"D:\\CwSkimmer.exe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Ascii(c.path));
    HWND button = corvane_.SettingsControl(c.button);
    ASSERT_TRUE(button);
    PostMessageW(corvane_.Settings(), WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    HWND picker = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
      const auto pickers = VisibleTopWindows(L"#32770", corvane_.ProcessId());
      picker = pickers.empty() ? nullptr : pickers.front();
      return picker != nullptr;
    })) << "no picker opened";
    PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(picker); })) << "the picker stayed open";
    ASSERT_TRUE(Answers(corvane_.Settings())) << "the picker's return not handled";
    EXPECT_EQ(ReadText(corvane_.SettingsControl(c.field)), c.path);
  }
}

}  // namespace
}  // namespace e2e
