// End to end: the main menu — starting MRP40 with and without a path, and the settings window's paths.
#include <gtest/gtest.h>

#include <windows.h>

#include "message_box.h"
#include "desk.h"
#include "ini_file.h"
#include "text.h"
#include "test_paths.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

using MainMenu = DeskTest;

std::wstring ImageOf(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  wchar_t path[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  if (!QueryFullProcessImageNameW(process, 0, path, &size)) size = 0;
  CloseHandle(process);
  return std::wstring(path, size);
}

TEST_F(MainMenu, StartMrp40WithNoPathReportsTheEmptyPathThenShowsRxWindow) {
  StartCorvane();
  corvane_.PostMenu(cv::kMenuStartMrp40);
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Error!");
  ASSERT_TRUE(box) << "no box titled \"Error!\" appeared";
  EXPECT_EQ(MessageBoxText(box), L"Can not find file to run:\r\n")
      << "the box says \"" << Printable(MessageBoxText(box)) << "\"";
  EXPECT_EQ(IconOf(box), BoxIcon::None) << "the box shows " << IconName(IconOf(box));
  ASSERT_TRUE(PressOk(box));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Rx()) != FALSE; })) << "the RX window stays hidden";
  EXPECT_TRUE(corvane_.Running());
}

TEST_F(MainMenu, StartMrp40RunsTheProgramAtItsPath) {
  // Any program will do; the stand-in logger's window tells that it runs.
  const std::wstring mrp = corvane_.CopyInAs(Paths().logger, L"MRP40.exe");
  ASSERT_FALSE(mrp.empty());
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nMRP=" + Ascii(mrp) + "\r\n"));
  StartCorvane();
  corvane_.PostMenu(cv::kMenuStartMrp40);
  HWND launched = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (launched = FindTopWindow(lg::kControlClass)) != nullptr; }))
      << "no window of the program appeared";
  DWORD launchedId = 0;
  GetWindowThreadProcessId(launched, &launchedId);
  EXPECT_EQ(CompareStringOrdinal(ImageOf(launchedId).c_str(), -1, mrp.c_str(), -1, TRUE), CSTR_EQUAL)
      << "the program that runs is " << Printable(ImageOf(launchedId));
  // Showing the RX window is the menu action's last step: a box would have come before it.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Rx()) != FALSE; })) << "the RX window stays hidden";
  ExpectNoMessageBox();
  // The program Corvane launched is in the test's job: it ends with the test, after Corvane.
}

enum class Closed { SettingsWindow, MainWindow };

struct SettingsCase {
  const char* name;
  Closed closed;
  bool saved;  // the settings window's edits and position
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

std::string SettingsCaseName(const testing::TestParamInfo<SettingsCase>& c) { return c.param.name; }

class SettingsWindow : public DeskTest, public testing::WithParamInterface<SettingsCase> {
 protected:
  // Replaces the field's text as a user does: a click into it, everything selected, the new text typed.
  void Retype(HWND field, const std::wstring& text) {
    ASSERT_TRUE(Click(field));
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindowOf(field) == field; }));
    SendMessageW(field, EM_SETSEL, 0, -1);
    TypeChars(text);
    ASSERT_TRUE(WaitUntil([&] { return ReadText(field) == text; }))
        << "the field shows \"" << Printable(ReadText(field)) << "\"";
  }
};

// Everything the settings window's close writes differs from what the file held: a close that skipped
// a write leaves the old value behind.
TEST_P(SettingsWindow, ShowsStoredPathsAndSavesAnEditOnlyWhenItCloses) {
  const SettingsCase& c = GetParam();
  const std::wstring oldMrp = L"C:\\Radio\\MRP40\\MRP40.exe";
  const std::wstring oldSkimmer = L"C:\\Radio\\Skimmer\\CwSkimmer.exe";
  const std::wstring newMrp = L"D:\\Decoders\\MRP40.exe";
  const std::wstring newSkimmer = L"D:\\Decoders\\CwSkimmer.exe";
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nMRP=" + Ascii(oldMrp) + "\r\nCWSkimmer=" + Ascii(oldSkimmer) +
                                "\r\nTop=150\r\nLeft=200\r\n"));
  StartCorvane();
  corvane_.PostMenu(cv::kMenuSettings);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Settings()) != FALSE; }))
      << "the settings window did not show";
  POINT at = TopLeftOf(corvane_.Settings());
  EXPECT_EQ(at.x, 200);
  EXPECT_EQ(at.y, 150);
  EXPECT_EQ(ReadText(corvane_.SettingsControl(cv::kEdPathMRP)), oldMrp);
  EXPECT_EQ(ReadText(corvane_.SettingsControl(cv::kEdPathCWSkimmer)), oldSkimmer);

  // The listener moves the window and changes both paths.
  SetWindowPos(corvane_.Settings(), nullptr, 260, 180, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  at = TopLeftOf(corvane_.Settings());
  ASSERT_EQ(at.x, 260);
  ASSERT_EQ(at.y, 180);
  Retype(corvane_.SettingsControl(cv::kEdPathMRP), newMrp);
  Retype(corvane_.SettingsControl(cv::kEdPathCWSkimmer), newSkimmer);
  ASSERT_FALSE(HasFatalFailure());

  if (c.closed == Closed::SettingsWindow) {
    corvane_.PostClose(corvane_.Settings());
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(corvane_.Settings()); }))
        << "the settings window stays open";
    EXPECT_TRUE(corvane_.Running());
  } else {
    CloseMainAndExpectExit();
    // Proof that this close wrote what it writes.
    ExpectMainSaved(100, 100, L"0");
  }
  EXPECT_EQ(Ini(L"Settings", L"MRP"), c.saved ? newMrp : oldMrp);
  EXPECT_EQ(Ini(L"Settings", L"CWSkimmer"), c.saved ? newSkimmer : oldSkimmer);
  EXPECT_EQ(Ini(L"Settings", L"Top"), c.saved ? L"180" : L"150");
  EXPECT_EQ(Ini(L"Settings", L"Left"), c.saved ? L"260" : L"200");
}

INSTANTIATE_TEST_SUITE_P(
    EachClose, SettingsWindow,
    testing::Values(SettingsCase{"ClosingItSavesAtOnce", Closed::SettingsWindow, true},
                    SettingsCase{"ClosingMainWhileOpenDropsTheEdit", Closed::MainWindow, false}),
    SettingsCaseName);

}  // namespace
}  // namespace e2e
