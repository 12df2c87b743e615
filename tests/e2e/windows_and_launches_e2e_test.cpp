// End to end: what the window files do themselves — closing and minimising keep the place a window
// is shown at, menus open where they are asked, the settings window comes to the front — and the
// launches the system turns down.
#include <gtest/gtest.h>

#include <windows.h>

#include "desk.h"
#include "message_box.h"
#include "popup_menu.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

void MoveTo(HWND window, int left, int top) {
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

using WindowPlace = DeskTest;

TEST_F(WindowPlace, ClosingTheRxWindowHidesItAndStoresItsPosition) {
  StartCorvane();
  OpenRxWindow();
  MoveTo(corvane_.Rx(), 140, 260);
  ASSERT_TRUE(WaitUntil([&] { return TopLeftOf(corvane_.Rx()).x == 140; }));
  corvane_.PostClose(corvane_.Rx());
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(corvane_.Rx()); })) << "the RX window stays shown";
  EXPECT_TRUE(WaitUntil([&] { return Ini(L"RxWindow", L"Left") == L"140"; }))
      << "RxWindow/Left is \"" << Printable(Ini(L"RxWindow", L"Left")) << "\"";
  EXPECT_EQ(Ini(L"RxWindow", L"Top"), L"260");
  EXPECT_TRUE(corvane_.Running());
  ExpectNoMessageBox();
}

// A minimised window sits at the system's placeholder place; what is stored is where it comes back to.
TEST_F(WindowPlace, AMinimisedMainWindowStoresItsRestoredPosition) {
  ASSERT_TRUE(corvane_.WriteIni("[Main]\r\nTop=150\r\nLeft=220\r\n"));
  StartCorvane();
  ShowWindow(corvane_.Main(), SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(corvane_.Main()) != FALSE; })) << "the main window did not minimise";
  const POINT placeholder = TopLeftOf(corvane_.Main());
  ASSERT_FALSE(placeholder.x == 220 && placeholder.y == 150) << "minimised in place: the case proves nothing";
  CloseMainAndExpectExit();
  ExpectMainSaved(220, 150, L"0");
}

// The CW Skimmer popup opens with its top-left corner on the mouse pointer.
TEST_F(WindowPlace, TheSkimmerPopupOpensAtThePointerWithNoOffset) {
  StartSkimmer();
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nCWSkimmer=" + Ascii(corvane_.Folder() + L"\\none\\CwSkimmer.exe") +
                                "\r\n"));
  StartCorvane();
  corvane_.PostMenu(cv::kMenuStartSkimmer);
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Error!");
  ASSERT_TRUE(box) << "no missing-file box";
  ASSERT_TRUE(PressOk(box));
  ASSERT_TRUE(WaitUntil([&] { return skimmer_.Login() == L"Q0QQ"; })) << "Corvane did not log in";

  const POINT pointer{320, 240};
  SetCursorPos(pointer.x, pointer.y);
  ASSERT_TRUE(skimmer_.Click(L"QQ9QQ"));
  HWND menu = WaitForPopupMenu();
  ASSERT_TRUE(menu) << "no popup";
  const POINT at = TopLeftOf(menu);
  EXPECT_EQ(at.x, pointer.x);
  EXPECT_EQ(at.y, pointer.y);
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));
}

// Another program's window on top: "Settings" brings the open settings window back over it.
TEST_F(WindowPlace, SettingsBringsItsOpenWindowToTheFront) {
  StartLogger();
  StartCorvane();
  corvane_.PostMenu(cv::kMenuSettings);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Settings()) != FALSE; }));
  HWND other = logger_.TopWindow(lg::kContestClass);
  ASSERT_TRUE(other);
  BringToFront(other);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; })) << "the logger did not come to the front";
  corvane_.PostMenu(cv::kMenuSettings);
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == corvane_.Settings(); }))
      << "the settings window stays behind";
}

struct LaunchCase {
  const char* name;
  // Makes the file MRP40's path names, in Corvane's folder; gives its path.
  std::wstring (*make)(const CorvaneApp& corvane);
  bool missing;  // the missing-file box; otherwise the default error report
};

void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.name; }

std::wstring AFolder(const CorvaneApp& corvane) {
  const std::wstring path = corvane.Folder() + L"\\MRP40.exe";
  CreateDirectoryW(path.c_str(), nullptr);
  return path;
}

// Named like a program, but holding text: the system refuses to start it.
std::wstring NoProgram(const CorvaneApp& corvane) {
  const std::wstring path = corvane.Folder() + L"\\MRP40.exe";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  const char text[] = "not a program\r\n";
  DWORD written = 0;
  WriteFile(file, text, sizeof text - 1, &written, nullptr);
  CloseHandle(file);
  return path;
}

class Launch : public DeskTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, StartMrp40ReportsAPathItCannotStart) {
  const std::wstring path = GetParam().make(corvane_);
  ASSERT_FALSE(path.empty());
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nMRP=" + Ascii(path) + "\r\n"));
  StartCorvane();
  corvane_.PostMenu(cv::kMenuStartMrp40);
  if (GetParam().missing) {
    HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Error!");
    ASSERT_TRUE(box) << "no missing-file box";
    EXPECT_EQ(MessageBoxText(box), L"Can not find file to run:\r\n" + path) << Printable(MessageBoxText(box));
    ASSERT_TRUE(PressOk(box));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Rx()) != FALSE; })) << "the RX window stays hidden";
    return;
  }
  // The shell may say its own word first (its box is titled "Error"); Corvane's report is titled
  // with the program's name.
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    if (HWND shellBox = FindMessageBox(corvane_.ProcessId(), L"Error")) PressOk(shellBox);
    return (box = FindMessageBox(corvane_.ProcessId(), L"corvane")) != nullptr;
  })) << "no default error report";
  const std::wstring text = MessageBoxText(box);
  EXPECT_TRUE(text.starts_with(L"System Error.  Code: ") || text == L"A call to an OS function failed.")
      << Printable(text);
  EXPECT_EQ(IconOf(box), BoxIcon::Error) << "the box shows " << IconName(IconOf(box));
  ASSERT_TRUE(PressOk(box));
  // The menu action ended at the refusal: the RX window, its last step, is not shown.
  WaitUntilCorvaneAnswers();
  EXPECT_FALSE(IsWindowVisible(corvane_.Rx()));
  EXPECT_TRUE(corvane_.Running());
}

INSTANTIATE_TEST_SUITE_P(Paths, Launch,
                         testing::Values(LaunchCase{"Folder", AFolder, true},
                                         LaunchCase{"RefusedBySystem", NoProgram, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace e2e
