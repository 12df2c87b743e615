// The RX text flow: the hold-off table, and the tick's step that shows or holds back what it collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_text_view.h"
#include "fakes/rx_document_lines.h"
#include "rx/rx_text_flow.h"

namespace corvane::rx {
namespace {

// Checks the counter that decides whether received text reaches the pane. The table test gives
// NextHoldOff one value and one event at a time. The fixture tests drive an RxTextFlow through
// Collect and then CountDownOrShow, and read the outcome from the document and a fake view. Events
// set the counter, ticks run it down, and text collected meanwhile waits in the flow until a tick
// finds the counter at zero.
TEST(RxHoldOff, EveryEventOfTheTable) {
    using E = HoldOffEvent;
    // Receiving off sets this value, the largest a signed 32-bit integer holds, so nothing may be
    // added to it.
    constexpr std::int32_t kOff = 2147483647;
    struct Case {
        std::int32_t before;
        E event;
        std::int32_t after;
    };
    // Rows sit on both sides of each limit: a release with a selection turns 19 into 4 but leaves
    // 20 alone, which keeps the mouse from ending receiving off.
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
        // Collecting comes first, so text read on a tick that finds the counter run out is shown
        // on that same tick.
        flow.Collect(read);
        flow.CountDownOrShow(pane);
    }
    // Must stay declared before the view, which is built from its text.
    RxDocument pane;
    fakes::FakeTextView view{pane.Text()};
    RxTextFlow flow;
};

TEST_F(DecoderTickStep, TextIsShownOnTheFirstTickThatFindsTheCounterRunOut) {
    Tick(u"CQ");
    EXPECT_EQ(view.Shown(), u"CQ\r^\n");

    // Held for 4, 3, 2 and 1 ticks to go; the fifth tick finds it run out.
    flow.Apply(HoldOffEvent::ReleasedWithSelection);
    for (int tick = 0; tick < 4; ++tick) {
        Tick(u" D");
        EXPECT_EQ(fakes::LinesOf(pane).back(), u"CQ") << "tick " << tick;
    }
    // Drops what the view was told for the first "CQ", so the count below covers the fifth tick
    // alone.
    view.told.clear();
    Tick(u"E");
    EXPECT_EQ(view.Shown(), u"CQ D D D DE\r^\n");
    EXPECT_EQ(view.told.size(), 1u) << "everything held back came in one chunk";
    Tick(u"");
    EXPECT_EQ(view.Shown(), u"CQ D D D DE\r^\n") << "and was forgotten once shown";
}

TEST_F(DecoderTickStep, NothingCollectedShowsNothing) {
    Tick(u"");
    EXPECT_TRUE(view.told.empty());
    EXPECT_EQ(pane.LineCount(), 0u);
}

TEST_F(DecoderTickStep, ReceivingOffCollectsEverythingUntilItIsOnAgain) {
    flow.Apply(HoldOffEvent::ReceivingOff);
    // Each turn takes one off the counter, so 120 turns leave it far above the 20 below which a
    // release would reset it.
    for (int i = 0; i < 120; ++i) {
        Tick(u"E");
        // The mouse leaves the counter alone while receiving is off.
        flow.Apply(HoldOffEvent::MousePressed);
        flow.Apply(HoldOffEvent::ReleasedEmpty);
    }
    EXPECT_EQ(pane.LineCount(), 0u);
    flow.Apply(HoldOffEvent::ReceivingOn);
    Tick(u"");
    EXPECT_EQ(fakes::LinesOf(pane), std::vector<std::u16string>{std::u16string(120, u'E')});
}

}  // namespace
}  // namespace corvane::rx
