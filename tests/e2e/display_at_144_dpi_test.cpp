// Corvane at 150 % (144 DPI): the windows, their controls and their fonts one and a half times their
// size at 100 %, read from the real windows. These tests run in a Wine prefix whose LogPixels is 144
// (tests/e2e/run-scaled.sh); anywhere else they are skipped.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/main_window_layout.h"
#include "app/settings_window_layout.h"
#include "check/check_window_layout.h"
#include "desk.h"
#include "laid_out.h"
#include "rx/rx_ids.h"
#include "rx/rx_window_layout.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

constexpr int kDpi = 144;

class DisplayAt150Percent : public DeskTest {
 protected:
  void SetUp() override {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (dpi != kDpi) GTEST_SKIP() << "the display is at " << dpi << " DPI; run-scaled.sh runs these at " << kDpi;
  }
};

TEST_F(DisplayAt150Percent, EveryWindowIsOneAndAHalfTimesItsSize) {
  StartCorvane();
  const struct {
    const char* name;
    HWND window;
    SIZE client;
    const corvane::ui::WindowLayout& layout;
  } windows[] = {
      {"main", corvane_.Main(), {860, 150}, corvane::app::kMainLayout},
      {"settings", corvane_.Settings(), {584, 252}, corvane::app::kSettingsLayout},
      {"RX", corvane_.Rx(), {861, 213}, corvane::rx::kRxWindowLayout},
      {"Check", corvane_.Check(), {390, 354}, corvane::check::kCheckWindowLayout},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    EXPECT_EQ(ClientSize(w.window).cx, w.client.cx);
    EXPECT_EQ(ClientSize(w.window).cy, w.client.cy);
    EXPECT_EQ(LayoutDifferences(w.window, w.layout, kDpi), std::vector<std::string>{});
  }
}

// The fonts as what they draw: a field's caret as high as Tahoma bold at 36 pixels and its text as
// wide, the RX pane's rows as high as Tahoma at 20 (13 × 1.5, rounded up as MulDiv rounds), its
// margin and its caret grown as much (4 and 1 pixels at 100 %).
TEST_F(DisplayAt150Percent, TheFieldsAndThePaneDrawInFontsOneAndAHalfTimesTheirSize) {
  StartCorvane();
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  const DWORD corvaneThread = GetWindowThreadProcessId(corvane_.Main(), nullptr);
  // The caret comes with the focus, which may follow the windows' appearing.
  WaitUntil([&] {
    return GetGUIThreadInfo(corvaneThread, &thread) && thread.hwndCaret == corvane_.Control(cv::kEdCallHRD);
  });
  ASSERT_TRUE(GetGUIThreadInfo(corvaneThread, &thread));
  EXPECT_EQ(thread.hwndCaret, corvane_.Control(cv::kEdCallHRD)) << "the first field has the caret";
  EXPECT_EQ(thread.rcCaret.bottom - thread.rcCaret.top, TahomaHeight(36, true));
  const std::wstring call = L"QQ9QQ/P";
  EXPECT_EQ(FieldTextWidth(corvane_.Control(cv::kEdCallHRD), call), TahomaWidth(call, 36, true));
  EXPECT_EQ(FieldTextWidth(corvane_.Control(cv::kEdNR2), L"599"), TahomaWidth(L"599", 36, true));
  StartMrp40();
  OpenRxWindow();
  ShowTwoRowsInPane();
  EXPECT_EQ(PaneRowHeight(RxPane()), TahomaHeight(20, false));
  EXPECT_EQ(PaneMargin(RxPane()), 6);
  EXPECT_EQ(FieldTextWidth(corvane_.SettingsControl(cv::kEdPathMRP), L"C:\\MRP40"), TahomaWidth(L"C:\\MRP40", 17, false));
  ASSERT_TRUE(ClickAt(RxPane(), PointInPane(L"Q0XYZ")));
  ASSERT_TRUE(WaitUntil([&] { return GetGUIThreadInfo(corvaneThread, &thread) && thread.hwndCaret == RxPane(); }))
      << "the click gave the pane no caret";
  EXPECT_EQ(thread.rcCaret.right - thread.rcCaret.left, 2);
}

// Saved at 100 % near the screen's corner, the window grown by half would show only a sliver there: it
// opens wholly on the screen instead, as near as it can, and closing saves where it then stood.
TEST_F(DisplayAt150Percent, ASavedCornerThatLeavesTooLittleOnTheScreenOpensOnIt) {
  ASSERT_TRUE(corvane_.WriteIni("[Main]\r\nTop=850\r\nLeft=1250\r\n"));
  StartCorvane();
  RECT r{};
  GetWindowRect(corvane_.Main(), &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  CloseMainAndExpectExit();
  ExpectMainSaved(r.left, r.top, L"0");
}

}  // namespace
}  // namespace e2e
