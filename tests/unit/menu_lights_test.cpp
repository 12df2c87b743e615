// The state marks of "Start MRP40" and "Start CW Skimmer", driven through the application core.
#include <gtest/gtest.h>

#include "app/window_ids.h"
#include "fakes/app_core_over_fakes.h"

namespace corvane::app {
namespace {

using ui::LightMark;

class MenuLightsTest : public ::testing::Test, protected fakes::AppCoreOverFakes {
protected:
    void SetUp() override {
        processes.processes = std::vector<platform::ProcessEntry>{{u"CwSkimmer.exe", 42}};
        core.FormCreate();
    }
    // The mark the window was last told of.
    LightMark Mrp40() { return Shown(ids::kMenuStartMrp40); }
    LightMark Skimmer() { return Shown(ids::kMenuStartSkimmer); }
    LightMark Shown(int command) {
        const auto mark = window.menuMarks.find(command);
        return mark == window.menuMarks.end() ? LightMark::None : mark->second;
    }
};

TEST_F(MenuLightsTest, Mrp40NotFoundBeingReadNotAnswering) {
    EXPECT_EQ(Mrp40(), LightMark::None) << "not looked for before the decoder tick runs";
    core.CwTimerTimer();
    EXPECT_EQ(Mrp40(), LightMark::Ring);

    const platform::WindowHandle main = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
    for (int i = 0; i < 3; ++i) desktop.AddChild(main, u"TButton");
    const platform::WindowHandle text = desktop.AddChild(main, u"TMemo", u"CQ TEST ");
    core.CwTimerTimer();
    EXPECT_EQ(Mrp40(), LightMark::Disc);

    desktop.SetAnswering(text, false);
    core.CwTimerTimer();
    EXPECT_EQ(Mrp40(), LightMark::Cross);
    desktop.SetAnswering(text, true);
    // The three reads left out after no answer still tell it as not answering; the fourth tick asks.
    for (int tick = 1; tick <= 3; ++tick) {
        core.CwTimerTimer();
        EXPECT_EQ(Mrp40(), LightMark::Cross) << "tick " << tick << " after no answer";
    }
    core.CwTimerTimer();
    EXPECT_EQ(Mrp40(), LightMark::Disc);

    desktop.Destroy(main);
    core.CwTimerTimer();
    EXPECT_EQ(Mrp40(), LightMark::Ring);
}

TEST_F(MenuLightsTest, CwSkimmerUnconnectedConnectingConnectedDropped) {
    EXPECT_EQ(Skimmer(), LightMark::Ring);
    core.S2Click();
    EXPECT_EQ(Skimmer(), LightMark::HalfDisc);
    ASSERT_TRUE(tcp.Accept());
    EXPECT_EQ(Skimmer(), LightMark::Disc);

    // CW Skimmer closes the connection: the next tick shows it dropped, and so does the watchdog's drop.
    ASSERT_TRUE(tcp.ClosePeer());
    core.CwTimerTimer();
    EXPECT_EQ(Skimmer(), LightMark::Cross);

    core.S2Click();
    EXPECT_EQ(Skimmer(), LightMark::HalfDisc) << "a new start forgets the drop";
    ASSERT_TRUE(tcp.Accept());
    processes.processes = std::vector<platform::ProcessEntry>{};
    core.CwTimerTimer();
    EXPECT_EQ(Skimmer(), LightMark::Cross);

    core.S2Click();
    core.S2Click();  // cancelled: unconnected, not dropped
    EXPECT_EQ(Skimmer(), LightMark::Ring);
}

TEST_F(MenuLightsTest, TheMenuBarIsToldOnlyOfChanges) {
    core.CwTimerTimer();
    window.menuMarks.clear();
    for (int tick = 0; tick < 3; ++tick) core.CwTimerTimer();
    EXPECT_TRUE(window.menuMarks.empty());
}

}  // namespace
}  // namespace corvane::app
