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

  // Corvane first: it would close itself when the program's contest window goes.
  corvane_.End();
  Process program;
  ASSERT_TRUE(program.Adopt(launchedId));
  program.End();
}

enum class Closed { SettingsWindow, MainWindow };

struct SettingsCase {
  const char* name;
  Closed closed;
  bool pathSaved;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

std::string SettingsCaseName(const testing::TestParamInfo<SettingsCase>& c) { return c.param.name; }

class SettingsWindow : public DeskTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsWindow, ShowsStoredPathsAndSavesAnEditOnlyWhenItCloses) {
  const SettingsCase& c = GetParam();
  const std::wstring oldMrp = L"C:\\Radio\\MRP40\\MRP40.exe";
  const std::wstring skimmer = L"C:\\Radio\\Skimmer\\CwSkimmer.exe";
  const std::wstring newMrp = L"D:\\Decoders\\MRP40.exe";
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nMRP=" + Ascii(oldMrp) + "\r\nCWSkimmer=" + Ascii(skimmer) +
                                "\r\nTop=150\r\nLeft=200\r\n"));
  StartCorvane();
  corvane_.PostMenu(cv::kMenuSettings);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Settings()) != FALSE; }))
      << "the settings window did not show";
  const POINT at = TopLeftOf(corvane_.Settings());
  EXPECT_EQ(at.x, 200);
  EXPECT_EQ(at.y, 150);
  HWND mrpField = corvane_.SettingsControl(cv::kEdPathMRP);
  EXPECT_EQ(ReadText(mrpField), oldMrp);
  EXPECT_EQ(ReadText(corvane_.SettingsControl(cv::kEdPathCWSkimmer)), skimmer);

  ASSERT_TRUE(Click(mrpField));
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindowOf(mrpField) == mrpField; }));
  // Selected first so that the typing replaces the old path, as a user's select-all would.
  SendMessageW(mrpField, EM_SETSEL, 0, -1);
  TypeChars(newMrp);
  ASSERT_TRUE(WaitUntil([&] { return ReadText(mrpField) == newMrp; }))
      << "the field shows \"" << Printable(ReadText(mrpField)) << "\"";

  if (c.closed == Closed::SettingsWindow) {
    corvane_.PostClose(corvane_.Settings());
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(corvane_.Settings()); }))
        << "the settings window stays open";
    EXPECT_TRUE(corvane_.Running());
  } else {
    CloseMainAndExpectExit();
  }
  EXPECT_EQ(Ini(L"Settings", L"MRP"), c.pathSaved ? newMrp : oldMrp);
  EXPECT_EQ(Ini(L"Settings", L"CWSkimmer"), skimmer);
  EXPECT_EQ(Ini(L"Settings", L"Top"), L"150");
  EXPECT_EQ(Ini(L"Settings", L"Left"), L"200");
}

INSTANTIATE_TEST_SUITE_P(
    EachClose, SettingsWindow,
    testing::Values(SettingsCase{"ClosingItSavesAtOnce", Closed::SettingsWindow, true},
                    SettingsCase{"ClosingMainWhileOpenDropsTheEdit", Closed::MainWindow, false}),
    SettingsCaseName);

}  // namespace
}  // namespace e2e
