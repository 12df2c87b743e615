// End to end: MRP40's decoded text in the RX window, and picking calls and numbers from it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string_view>

#include "desk.h"
#include "entry/entry_view.h"
#include "rx/popup_menu.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

class RxWindow : public DeskTest {
 protected:
  void SetUp() override {
    StartLogger();
    StartMrp40();
    // Below the main window rather than over its fields, where it would be by default.
    ASSERT_TRUE(corvane_.WriteIni("[RxWindow]\r\nTop=330\r\nLeft=100\r\n"));
    StartCorvane();
    OpenRxWindow();
  }
  // MRP40 decodes the text; its last character stays behind until the text grows again.
  void Decode(const std::wstring& text) { ASSERT_TRUE(mrp40_.Append(text)) << "the stand-in took no text"; }
  // Proof that a decoder tick has read MRP40's text since `reads`, and that the tick before it
  // has run to its end: two further reads.
  void WaitForTwoReadsAfter(unsigned reads) {
    ASSERT_TRUE(WaitUntil([&] { return mrp40_.TextReads() > reads; })) << "Corvane never read MRP40's text";
    const unsigned first = mrp40_.TextReads();
    Decode(L".");
    ASSERT_TRUE(WaitUntil([&] { return mrp40_.TextReads() > first; }));
  }
  // Chooses the open pane menu's item that reads `caption`, going down to it with the keys. Where it
  // stands comes from the menu's table; a Win32 seam test holds the real menu to the captions.
  void ChooseFromPaneMenu(std::u16string_view caption) {
    int position = 0;
    for (const auto& item : corvane::rx::kPopupMenu) {
      if (corvane::ui::IsSeparator(item)) continue;
      ++position;
      if (item.caption == caption) return ChooseFromMenu(position);
    }
    ADD_FAILURE() << "the pane's menu has no item \"" << std::string(caption.begin(), caption.end()) << "\"";
  }
};

TEST_F(RxWindow, DecodedTextAppearsInThePane) {
  Decode(L"CQ TEST DE QQ9QQ/P QQ9QQ/P TEST\r\n");
  ExpectRxShows(L"CQ TEST DE QQ9QQ/P QQ9QQ/P TEST\r\n");
}

TEST_F(RxWindow, DoubleClickOnACallsignPicksItWithItsSuffixAndCopiesItToTheHeardCall) {
  Decode(L"CQ QQ9QQ/P TEST\r\n");
  ExpectRxShows(L"CQ QQ9QQ/P TEST");
  ASSERT_TRUE(ClickAt(RxPane(), PointInPane(L"QQ9QQ"), 2));
  HWND menu = WaitForPopupMenu();
  ASSERT_TRUE(menu) << "the double-click opened no menu";
  POINT cursor{};
  GetCursorPos(&cursor);
  const POINT at = TopLeftOf(menu);
  EXPECT_EQ(at.x, cursor.x + 5);
  EXPECT_EQ(at.y, cursor.y + 5);
  ChooseFromPaneMenu(u"Copy to Heard Callsign");
  ExpectFieldText(cv::kEdCallHRD, L"QQ9QQ/P");
  ExpectLoggerText(lg::kHeardCallsignId, L"QQ9QQ/P");
}

// The listener types in the main window and takes words from the pane with the mouse alone: a
// Ctrl+click puts a marked word into the heard field of its kind, Ctrl+Shift+click into the worked
// one, on to the logger at once, and the keys stay where they were.
TEST_F(RxWindow, CtrlClicksPutMarkedWordsIntoTheirFieldsAndTheKeysStayInTheMainWindow) {
  Decode(L"CQ TEST QQ9QQ/P 5NN TT7 Q0XYZ 014\r\n");
  ExpectRxShows(L"Q0XYZ 014");
  ASSERT_TRUE(BringToFront(RxPane()));
  // The RX window belongs to the main window and stays in front of it.
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdCallHRD), L"")) << "the heard callsign took no focus";
  const struct {
    const wchar_t* word;
    std::initializer_list<WORD> keys;
    int field;
    const wchar_t* text;
  } cases[] = {
      {L"QQ9QQ/P", {VK_CONTROL}, cv::kEdCallHRD, L"QQ9QQ/P"},
      {L"TT7", {VK_CONTROL}, cv::kEdNR1, L"007"},
      {L"Q0XYZ", {VK_CONTROL, VK_SHIFT}, cv::kEdCallWKD, L"Q0XYZ"},
      {L"014", {VK_CONTROL, VK_SHIFT}, cv::kEdNR2, L"014"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.word));
    const HeldKeys held(c.keys);
    ASSERT_TRUE(ClickAsItStands(RxPane(), PointInPane(c.word))) << "the pane is covered";
    ExpectFieldText(c.field, c.text);
    for (int target : TargetsOf(c.field)) ExpectLoggerText(target, c.text);
    ExpectLight(c.field, corvane::entry::Light::Delivered);
    ExpectFocusIn(cv::kEdCallHRD);
    EXPECT_EQ(GetForegroundWindow(), corvane_.Main()) << "the RX window came to the front";
  }
  // A plain word: nothing but the hold-off; the keys still reach the heard callsign.
  {
    const HeldKeys held({VK_CONTROL});
    ASSERT_TRUE(ClickAsItStands(RxPane(), PointInPane(L"TEST")));
  }
  // Input is taken in order: the keys that follow reach Corvane after the click has done its work.
  PressKey(VK_END);
  TypeChars(L"x");
  ExpectFieldText(cv::kEdCallHRD, L"QQ9QQ/PX");
  ExpectLoggerText(lg::kHeardCallsignId, L"QQ9QQ/PX");
  ExpectFieldText(cv::kEdNR1, L"007");
}

// Typing in another program (the logger), the listener Ctrl+clicks a call in the pane: it reaches the
// field, and the keys stay in that program. A plain click then brings the RX window forward with the
// keys in its pane, as ever.
TEST_F(RxWindow, ACtrlClickLeavesTheKeysInAnotherProgram) {
  Decode(L"CQ TEST QQ9QQ/P 5NN TT7\r\n");
  ExpectRxShows(L"QQ9QQ/P 5NN");
  const HWND loggerField = logger_.Target(lg::kWorkedNumberId);
  const HWND loggerWindow = GetAncestor(loggerField, GA_ROOT);
  ASSERT_TRUE(TypeInto(loggerField, L""));
  {
    const HeldKeys held({VK_CONTROL});
    ASSERT_TRUE(ClickAsItStands(RxPane(), PointInPane(L"QQ9QQ/P"))) << "the pane is covered";
    ExpectFieldText(cv::kEdCallHRD, L"QQ9QQ/P");
  }
  ExpectLoggerText(lg::kHeardCallsignId, L"QQ9QQ/P");
  EXPECT_EQ(GetForegroundWindow(), loggerWindow) << "Corvane came to the front";
  EXPECT_EQ(FocusedWindowOf(loggerField), loggerField) << "the logger's field lost the keys";

  ASSERT_TRUE(ClickAsItStands(RxPane(), PointInPane(L"TT7")));
  EXPECT_TRUE(
      WaitUntil([&] { return GetForegroundWindow() == corvane_.Rx() && FocusedWindowOf(RxPane()) == RxPane(); }))
      << "a plain click left the RX window behind";
  ExpectFieldText(cv::kEdNR1, L"");
}

TEST_F(RxWindow, CopyToNumberHeardTurnsCutLettersIntoDigits) {
  Decode(L"QQ9QQ/P 5NN 001\r\n");
  ExpectRxShows(L"5NN 001");
  const auto at = static_cast<WPARAM>(RxText().find(L"5NN"));
  SendMessageW(RxPane(), EM_SETSEL, at, static_cast<LPARAM>(at + 3));
  ASSERT_TRUE(ClickAt(RxPane(), PointInPane(L"5NN"), 1, true));
  ChooseFromPaneMenu(u"Copy to Number Heard");
  ExpectFieldText(cv::kEdNR1, L"522");
  ExpectLoggerText(lg::kHeardNumberId, L"522");
}

// With text selected, too: the right button's release counts before the command it chose, so it
// does not hold the text back for four more ticks.
TEST_F(RxWindow, ReceivingOffHoldsTextBackAndOnShowsAllOfItOnTheNextTick) {
  Decode(L"CQ TEST\r\n");
  ExpectRxShows(L"CQ TEST");
  ASSERT_TRUE(ClickAt(RxPane(), PointInPane(L"CQ TEST"), 1, true));
  ChooseFromPaneMenu(u"Receiving enabled");
  unsigned reads = mrp40_.TextReads();
  Decode(L"QQ9QQ/P 5NN 001\r\n");
  WaitForTwoReadsAfter(reads);
  EXPECT_EQ(RxText().find(L"QQ9QQ/P"), std::wstring::npos) << "shown while receiving is off";

  const auto at = static_cast<WPARAM>(RxText().find(L"TEST"));
  SendMessageW(RxPane(), EM_SETSEL, at, static_cast<LPARAM>(at + 4));
  ASSERT_TRUE(ClickAt(RxPane(), PointInPane(L"CQ TEST"), 1, true));
  ChooseFromPaneMenu(u"Receiving enabled");
  // The command is handled before any tick that reads after the menu has closed.
  reads = mrp40_.TextReads();
  Decode(L"K");
  WaitForTwoReadsAfter(reads);
  EXPECT_NE(RxText().find(L"QQ9QQ/P 5NN 001\r\n"), std::wstring::npos) << "held back after receiving went on";
}

TEST_F(RxWindow, AnMrp40ThatStopsAnsweringLeavesTheFieldsTakingKeystrokes) {
  Decode(L"CQ TEST\r\n");
  ExpectRxShows(L"CQ TEST");
  ASSERT_TRUE(mrp40_.StopAnswering(15000));
  Type(cv::kEdCallHRD, L"qq9qq");
  ExpectLoggerText(lg::kHeardCallsignId, L"QQ9QQ");
  EXPECT_TRUE(Answers(corvane_.Main(), kFrozenAfterMs)) << "Corvane's window does not answer";
}

// MRP40's text does not only grow: its user deletes some of it or clears it. Either way what it shows
// afterwards is new text, read from its start.
enum class Change { Shrinks, IsClearedThenGrowsPastItsOldLength };

struct ChangeCase {
  const char* name;
  Change change;
  const wchar_t* shown;  // what the pane shows from the line before the change on
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class RxWindowTextChange : public RxWindow, public testing::WithParamInterface<ChangeCase> {};

TEST_P(RxWindowTextChange, WhatFollowsIsReadFromTheStartOfMrp40sText) {
  const ChangeCase& c = GetParam();
  Decode(L"CQ TEST DE QQ9QQ/P\r\n");
  ExpectRxShows(L"CQ TEST DE QQ9QQ/P\r\n");
  ASSERT_FALSE(HasFailure());
  if (c.change == Change::Shrinks) {
    ASSERT_TRUE(mrp40_.Truncate(11));  // "CQ TEST DE "
  } else {
    ASSERT_TRUE(mrp40_.Clear());
    // Proof that a tick has seen the empty text and gone on to the next: two questions for its length.
    const unsigned asked = mrp40_.LengthReads();
    ASSERT_TRUE(WaitUntil([&] { return mrp40_.LengthReads() >= asked + 2; })) << "Corvane stopped looking";
    Decode(L"QQ1ABC QQ1ABC 5NN 001 TU\r\n");
  }
  ExpectRxShows(c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    EachChange, RxWindowTextChange,
    // The last character stays behind until the text grows again.
    testing::Values(ChangeCase{"Shrinks", Change::Shrinks, L"QQ9QQ/P\r\nCQ TEST DE"},
                    ChangeCase{"IsClearedThenGrowsPastItsOldLength", Change::IsClearedThenGrowsPastItsOldLength,
                               L"QQ9QQ/P\r\nQQ1ABC QQ1ABC 5NN 001 TU\r\n"}),
    [](const testing::TestParamInfo<ChangeCase>& c) { return std::string(c.param.name); });

// MRP40 prints U+0428 for a long dash run: its script's "TU 5NN \x0428" "07" reaches the pane as 007.
TEST_F(RxWindow, MrpsLongDashReachesThePaneAsZero) {
  ASSERT_TRUE(mrp40_.SetPace(10, true));
  ASSERT_TRUE(mrp40_.StartScript());
  ExpectRxShows(L"TU 5NN 007");
  EXPECT_EQ(RxText().find(L'\x0428'), std::wstring::npos) << Printable(RxText());
}

// "Start MRP40" with its path set launches the decoder, whose own script then reaches the pane. (The
// decoder Corvane launched is in the test's job, and ends with the test.)
class StartMrp40 : public DeskTest {};

TEST_F(StartMrp40, LaunchesTheDecoderAndItsTextReachesThePane) {
  const std::wstring mrp = corvane_.CopyInAs(Mrp40StandIn::DefaultExe(), L"MRP40.exe");
  ASSERT_FALSE(mrp.empty());
  ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nMRP=" + Printable(mrp) + "\r\n"));
  StartCorvane();
  corvane_.PostMenu(cv::kMenuStartMrp40);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Rx()) != FALSE; })) << "the RX window stays hidden";
  // The stand-in's script calls CQ first.
  ExpectRxShows(L"CQ");
  ExpectNoMessageBox();
}

}  // namespace
}  // namespace e2e
