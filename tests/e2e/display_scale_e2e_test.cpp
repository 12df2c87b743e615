// End to end: a window moved onto a monitor of another scale. The system's WM_DPICHANGED, sent here
// as the system sends it (its rectangle in Corvane's own memory), and its WM_GETDPISCALEDSIZE: the
// windows take the suggested rectangle and lay their controls and fonts out anew, and the fields keep
// their text, their selection and the focus.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/main_window_layout.h"
#include "desk.h"
#include "laid_out.h"
#include "remote_value.h"
#include "rx/rx_ids.h"
#include "rx/rx_window_layout.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

// What the fields hold before the move, and the selection in the focused one.
const std::vector<std::pair<int, std::wstring>> kEntry = {
    {cv::kEdCallHRD, L"QQ9QQ/P"}, {cv::kEdNR1, L"014"}, {cv::kEdCallWKD, L"Q0XYZ"}, {cv::kEdNR2, L"007"}};
constexpr DWORD kSelection = MAKELONG(2, 5);

class MovedToAnotherScale : public CorvaneAlone {
 protected:
  // The system's message for a move onto a monitor of `dpi`, with the rectangle it suggests.
  bool SendDpiChanged(HWND window, int dpi, const RECT& suggested) const {
    RemoteValue<RECT> rect(corvane_.Handle(), suggested);
    DWORD_PTR ignored = 0;
    return rect.Pointer() && SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), rect.Pointer(),
                                                 SMTO_NORMAL, 5000, &ignored);
  }
  // Where the system would put the window on the other monitor: somewhere else, its client area scaled.
  static RECT SuggestedAt(HWND window, SIZE client96, int dpi) {
    RECT r{};
    GetWindowRect(window, &r);
    const SIZE outer = WindowSizeForDpi(window, SIZE{MulDiv(client96.cx, dpi, 96), MulDiv(client96.cy, dpi, 96)}, dpi);
    const POINT at{r.left + 40, r.top + 30};
    return RECT{at.x, at.y, at.x + outer.cx, at.y + outer.cy};
  }
  static RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
  }

  void ExpectEntryKept() {
    for (const auto& [field, text] : kEntry) ExpectFieldText(field, text);
    EXPECT_EQ(static_cast<DWORD>(SendMessageW(corvane_.Control(cv::kEdCallHRD), EM_GETSEL, 0, 0)), kSelection);
    EXPECT_EQ(corvane_.Focus(), corvane_.Control(cv::kEdCallHRD));
  }
  // The width the fields draw text in, measured on the worked number, which gets its text back.
  int FieldFontWidth() const {
    HWND field = corvane_.Control(cv::kEdNR2);
    const std::wstring text = ReadText(field);
    const int width = FieldTextWidth(field, L"599");
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return width;
  }
};

TEST_F(MovedToAnotherScale, TheMainWindowLaysItselfOutAnewAndKeepsTheEntry) {
  HWND main = corvane_.Main();
  // The focus may follow the windows' appearing.
  WaitUntil([&] { return corvane_.Focus() == corvane_.Control(cv::kEdCallHRD); });
  ASSERT_EQ(corvane_.Focus(), corvane_.Control(cv::kEdCallHRD));
  const int width96 = FieldFontWidth();
  EXPECT_EQ(width96, TahomaWidth(L"599", 24, true));
  for (const auto& [field, text] : kEntry) {
    SendMessageW(corvane_.Control(field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageW(corvane_.Control(cv::kEdCallHRD), EM_SETSEL, 2, 5);
  const RECT at96 = WindowRect(main);

  const RECT suggested = SuggestedAt(main, {573, 100}, 144);
  ASSERT_TRUE(SendDpiChanged(main, 144, suggested));
  const RECT at144 = WindowRect(main);
  EXPECT_TRUE(EqualRect(&at144, &suggested)) << "the window took the suggested rectangle";
  EXPECT_EQ(LayoutDifferences(main, corvane::app::kMainLayout, 144), std::vector<std::string>{});
  ExpectEntryKept();
  EXPECT_EQ(FieldFontWidth(), TahomaWidth(L"599", 36, true));

  // And back onto the first monitor: as it was.
  ASSERT_TRUE(SendDpiChanged(main, 96, at96));
  const RECT back = WindowRect(main);
  EXPECT_TRUE(EqualRect(&back, &at96));
  EXPECT_EQ(ClientSize(main).cx, 573);
  EXPECT_EQ(ClientSize(main).cy, 100);
  EXPECT_EQ(LayoutDifferences(main, corvane::app::kMainLayout, 96), std::vector<std::string>{});
  ExpectEntryKept();
  EXPECT_EQ(FieldFontWidth(), width96);
}

// Asked before the move, the window names its size at the new DPI: the client area scaled and the
// frame as that DPI draws it.
TEST_F(MovedToAnotherScale, TheMainWindowNamesItsSizeAtTheNewScale) {
  RemoteValue<SIZE> size(corvane_.Handle(), SIZE{});
  DWORD_PTR answer = 0;
  ASSERT_TRUE(SendMessageTimeoutW(corvane_.Main(), WM_GETDPISCALEDSIZE, 144, size.Pointer(), SMTO_NORMAL, 5000, &answer));
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
  const SIZE expected = WindowSizeForDpi(corvane_.Main(), SIZE{860, 150}, 144);
  EXPECT_EQ(size.Read().cx, expected.cx);
  EXPECT_EQ(size.Read().cy, expected.cy);
}

TEST_F(MovedToAnotherScale, TheRxWindowGivesItsPaneTheFontOfTheNewScale) {
  StartMrp40();
  OpenRxWindow();
  ShowTwoRowsInPane();
  HWND rx = corvane_.Rx();
  HWND pane = RxPane();
  const std::wstring text = RxText();
  EXPECT_EQ(PaneRowHeight(pane), TahomaHeight(13, false));
  EXPECT_EQ(PaneMargin(pane), 4);
  const RECT suggested = SuggestedAt(rx, {574, 142}, 144);
  ASSERT_TRUE(SendDpiChanged(rx, 144, suggested));
  const RECT at144 = WindowRect(rx);
  EXPECT_TRUE(EqualRect(&at144, &suggested));
  EXPECT_EQ(LayoutDifferences(rx, corvane::rx::kRxWindowLayout, 144), std::vector<std::string>{});
  EXPECT_EQ(RxText(), text) << "the pane keeps its text";
  EXPECT_EQ(PaneRowHeight(pane), TahomaHeight(20, false));
  EXPECT_EQ(PaneMargin(pane), 6) << "the margin left of the text grew with the font";
}

}  // namespace
}  // namespace e2e
