// The RX text flow: chunks laid into the pane as transcripts, the hold-off table, and the tick's step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_rx_pane.h"
#include "rx/rx_text_flow.h"

namespace corvane::rx {
namespace {

using namespace std::string_literals;

// Feeds received text to RxTextFlow and compares the pane, caret included, with the expected
// result. AddRxText lays a chunk straight into the pane; on a decoder tick, Collect first gathers
// what was read, then CountDownOrShow either lowers the hold-off counter or shows everything
// gathered as one chunk. Mouse, selection and receiving events change that counter, and their
// table is checked separately through NextHoldOff. The two strings sit on either side of the wrap
// limit: a space after 60 characters is kept, after 61 it becomes a line break.
const std::u16string k60(60, u'A');
const std::u16string k61(61, u'A');

// Chunks in, one per call; out, the pane's whole text with the caret marked by "^".
struct Transcript {
    const char* what;
    std::vector<std::u16string> chunks;
    // In each row the caret mark falls between the CR and the LF that close the last line.
    std::u16string shown;
};

// A run of CR and LF is one break even across chunks, so the flow must remember between calls that
// it has just broken a line; a backspace or NUL ends the run, and the next CR or LF breaks again.
// For the wrap, take 58 letters and then "B C D E": B makes 59, the space 60 and C 61, so the next
// space wraps and D starts the new line.
TEST(AddRxText, Transcripts) {
    const Transcript transcripts[] = {
        {"letters into an empty pane", {u"CQ"}, u"CQ\r^\n"},
        {"the next chunk continues the line", {u"CQ", u" DE", u" QQ9QQ"}, u"CQ DE QQ9QQ\r^\n"},
        {"a break into an empty pane counts", {u"\r\nCQ"}, u"\r\nCQ\r^\n"},
        {"also when CR, LF and letters come one by one", {u"\r", u"\n", u"CQ"}, u"\r\nCQ\r^\n"},
        {"CR ending a chunk, LF starting the next: one break", {u"AB\r", u"\nCD"}, u"AB\r\nCD\r^\n"},
        {"every run of CR and LF is one break", {u"A\n\rB\r\r\n\nC"}, u"A\r\nB\r\nC\r^\n"},
        {"a break leaves the caret on the new empty line", {u"AB\r\n"}, u"AB\r\n\r^\n"},
        {"backspaces stay within the line", {u"ONE\r\nAB\b\b\b"}, u"ONE\r\n\r^\n"},
        {"also when they come in the next chunk", {u"ONE\r\nAB", u"\b\b\b"}, u"ONE\r\n\r^\n"},
        {"a backspace separates two breaks", {u"AB\r\n\b\r\nC"}, u"AB\r\n\r\nC\r^\n"},
        {"a backspace takes the last character only", {u"CQX\b DE"}, u"CQ DE\r^\n"},
        {"a NUL between CR and LF makes an empty line", {u"A\r", u"\0\nB"s}, u"A\r\n\r\nB\r^\n"},
        {"tab and other control characters disappear", {u"A\tB\x01\x1f\x1b" u"C"}, u"ABC\r^\n"},
        {"127 and above are shown as they are", {u"\x7f\u00e9\u0428\uffff"}, u"\x7f\u00e9\u0428\uffff\r^\n"},
        {"a space at 60 characters is kept, the next one wraps", {k60 + u"  X"}, k60 + u" \r\nX\r^\n"},
        {"the wrapping space appears in neither line", {k61 + u" B"}, k61 + u"\r\nB\r^\n"},
        {"a wrap counts the line from the previous chunk", {k61, u" B"}, k61 + u"\r\nB\r^\n"},
        {"a wrap is not a break: a break right after it ends an empty line", {k61 + u" \r\nB"}, k61 + u"\r\n\r\nB\r^\n"},
        {"a space at 60 characters kept across chunks, the next one wraps", {k60, u" ", u" X"}, k60 + u" \r\nX\r^\n"},
        {"a chunk ending with the wrapping space", {k61 + u" "}, k61 + u"\r\n\r^\n"},
        {"a space right after a wrap is kept", {k61 + u"  B"}, k61 + u"\r\n B\r^\n"},
        {"one chunk wraps twice", {k61 + u" " + k61 + u" C"}, k61 + u"\r\n" + k61 + u"\r\nC\r^\n"},
        {"the wrap length counts the continued line", {std::u16string(58, u'A'), u"B C D E"},
         std::u16string(58, u'A') + u"B C\r\nD E\r^\n"},
        {"a dropped character before the wrapping space", {k61 + u"\x01 B"}, k61 + u"\r\nB\r^\n"},
        {"a backspace right after a wrap stays on the new line", {k61 + u" \bB"}, k61 + u"\r\nB\r^\n"},
        {"a backspace brings the line back under the wrap length", {k61 + u"\b X"}, k60 + u" X\r^\n"},
        {"200 characters without a space stay on one line", {std::u16string(200, u'E')},
         std::u16string(200, u'E') + u"\r^\n"},
        {"an empty chunk keeps a pending break pending", {u"A\r", u"", u"\nB"}, u"A\r\nB\r^\n"},
    };
    for (const auto& t : transcripts) {
        SCOPED_TRACE(t.what);
        fakes::FakeRxPane pane;
        // A new flow for each row, because a break left pending by one row would swallow a leading
        // CR or LF in the next.
        RxTextFlow flow;
        for (const auto& chunk : t.chunks) flow.AddRxText(pane, chunk);
        EXPECT_EQ(pane.Shown(), t.shown);
        EXPECT_FALSE(pane.locked);
        EXPECT_EQ(pane.wholeTextReads, 0);
    }
}

TEST(AddRxText, AnEmptyChunkTouchesNothing) {
    fakes::FakeRxPane pane;
    pane.lines = {u"CQ", u"DE"};
    // The caret starts inside the text, so a call that merely moved it to the end would be
    // noticed.
    pane.caret = 1;
    RxTextFlow flow;
    flow.AddRxText(pane, u"");
    EXPECT_EQ(pane.lines, (std::vector<std::u16string>{u"CQ", u"DE"}));
    EXPECT_EQ(pane.caret, 1u);
    EXPECT_EQ(pane.locks, 0);
    EXPECT_TRUE(pane.linesRead.empty());
}

TEST(AddRxText, AChunkReadsOnlyTheLineUnderAssemblyAndLocksOnce) {
    // Hours of text in the pane must not make a chunk dearer.
    fakes::FakeRxPane pane;
    pane.lines.assign(5000, u"CQ CQ DE QQ9QQ");
    pane.lines.back() = u"QQ9";
    RxTextFlow flow;
    flow.AddRxText(pane, u"QQ/P\r\nTU");
    EXPECT_EQ(pane.linesRead, std::vector<std::size_t>{4999});
    EXPECT_EQ(pane.wholeTextReads, 0);
    EXPECT_EQ(pane.locks, 1);
    EXPECT_EQ(pane.lines[4999], u"QQ9QQ/P");
    EXPECT_EQ(pane.lines[5000], u"TU");
}

// After "A\r" a following LF would normally belong to the same break and vanish. Once the pane is
// cleared that no longer holds, so the LF counts as a new break and B lands on the second line.
TEST(AddRxText, AClearedPaneForgetsAPendingBreak) {
    fakes::FakeRxPane pane;
    RxTextFlow flow;
    flow.AddRxText(pane, u"A\r");
    EXPECT_TRUE(flow.RxAfterBreak());
    pane.Clear();
    flow.AddRxText(pane, u"\nB");
    EXPECT_EQ(pane.Shown(), u"\r\nB\r^\n");
}

TEST(RxHoldOff, EveryEventOfTheTable) {
    using E = HoldOffEvent;
    // The largest 32-bit signed value, set when receiving goes off; ticks still count down from
    // it, so kOff - 5 is receiving switched off five ticks ago.
    constexpr std::int32_t kOff = 2147483647;
    struct Case {
        std::int32_t before;
        E event;
        std::int32_t after;
    };
    // The border is 20: from there up, mouse, selection and word-pick events change nothing, so
    // they cannot end a receiving-off. Below it, a press raises the counter to 10 but leaves 19
    // alone, a release with a selection sets 4 even from 19, and an empty release or a finished
    // word pick sets 0. A tick does not move zero or a negative value.
    const Case cases[] = {
        {0, E::Tick, 0},          {-3, E::Tick, -3},      {1, E::Tick, 0},
        {10, E::Tick, 9},         {kOff, E::Tick, kOff - 1},
        {-3, E::MousePressed, 10}, {0, E::MousePressed, 10}, {9, E::MousePressed, 10},
        {10, E::MousePressed, 10}, {19, E::MousePressed, 19}, {kOff - 5, E::MousePressed, kOff - 5},
        {-3, E::ReleasedWithSelection, 4}, {19, E::ReleasedWithSelection, 4},
        {20, E::ReleasedWithSelection, 20}, {kOff, E::ReleasedWithSelection, kOff},
        {-3, E::ReleasedEmpty, 0}, {10, E::ReleasedEmpty, 0}, {19, E::ReleasedEmpty, 0},
        {20, E::ReleasedEmpty, 20}, {kOff - 1, E::ReleasedEmpty, kOff - 1},
        {10, E::WordPickDone, 0},  {-3, E::WordPickDone, 0}, {20, E::WordPickDone, 20},
        {kOff, E::WordPickDone, kOff},
        {0, E::ReceivingOff, kOff}, {4, E::ReceivingOff, kOff}, {kOff - 9, E::ReceivingOff, kOff},
        {kOff - 9, E::ReceivingOn, 0}, {-3, E::ReceivingOn, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextHoldOff(c.before, c.event), c.after)
            << "from " << c.before << " on event " << static_cast<int>(c.event);
    }
}

class DecoderTickStep : public ::testing::Test {
protected:
    // What the decoder tick does once it has found the decoder window.
    void Tick(std::u16string_view read) {
        // Collecting comes first so that text read on the very tick that shows is shown with it.
        flow.Collect(read);
        flow.CountDownOrShow(pane);
    }
    fakes::FakeRxPane pane;
    RxTextFlow flow;
};

TEST_F(DecoderTickStep, TextIsShownOnTheFirstTickThatFindsTheCounterRunOut) {
    Tick(u"CQ");
    EXPECT_EQ(pane.Shown(), u"CQ\r^\n");
    EXPECT_EQ(flow.RxPending(), u"");

    flow.Apply(HoldOffEvent::ReleasedWithSelection);
    // The release set the counter to 4. The tick that brings it from 1 to 0 still shows nothing;
    // only the fifth tick, which finds 0 already there, does.
    for (std::int32_t expected : {3, 2, 1, 0}) {
        Tick(u" D");
        EXPECT_EQ(flow.RxHoldOff(), expected);
        EXPECT_EQ(pane.lines.back(), u"CQ");
    }
    EXPECT_EQ(flow.RxPending(), u" D D D D");
    Tick(u"E");
    EXPECT_EQ(pane.Shown(), u"CQ D D D DE\r^\n");
    EXPECT_EQ(flow.RxPending(), u"");
    EXPECT_EQ(pane.locks, 2);  // everything held back came in one chunk
}

TEST_F(DecoderTickStep, NothingCollectedShowsNothing) {
    Tick(u"");
    // The counter is 0 here, so the tick is free to show, yet it must not lock the pane when there
    // is no text.
    EXPECT_EQ(pane.locks, 0);
    EXPECT_TRUE(pane.lines.empty());
}

TEST_F(DecoderTickStep, ReceivingOffCollectsEverythingUntilItIsOnAgain) {
    flow.Apply(HoldOffEvent::ReceivingOff);
    // The press and release after each tick find the counter far above 20 and leave it alone, so
    // each round lowers it by the tick's 1 only, 120 in all.
    for (int i = 0; i < 120; ++i) {
        Tick(u"E");
        flow.Apply(HoldOffEvent::MousePressed);
        flow.Apply(HoldOffEvent::ReleasedEmpty);
    }
    EXPECT_EQ(flow.RxHoldOff(), 2147483647 - 120);
    EXPECT_TRUE(pane.lines.empty());
    flow.Apply(HoldOffEvent::ReceivingOn);
    // A tick that reads nothing still shows what earlier ticks collected, here 120 letters on one
    // line because there is no space to wrap at.
    Tick(u"");
    EXPECT_EQ(pane.lines, std::vector<std::u16string>{std::u16string(120, u'E')});
}

}  // namespace
}  // namespace corvane::rx
