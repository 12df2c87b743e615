// The state marks of "Start MRP40" and "Start CW Skimmer", driven through the application core.
#include <gtest/gtest.h>

#include "app/light_marks.h"
#include "app/window_ids.h"
#include "entry/field_light.h"
#include "fakes/app_core_over_fakes.h"
#include "ui/menu_marks.h"

namespace corvane::app {
namespace {

using ui::LightMark;

class MenuLightsTest : public ::testing::Test, protected fakes::AppCoreOverFakes {
protected:
    void SetUp() override {
        processes.processes = std::vector<platform::ProcessEntry>{{u"CwSkimmer.exe", 42}};
        core.FormCreate();
    }
    // The mark the window shows.
    LightMark Mrp40() { return Shown(ids::kMenuStartMrp40); }
    LightMark Skimmer() { return Shown(ids::kMenuStartSkimmer); }
    LightMark Shown(int command) { return window.menuMarks.Of(command).value_or(LightMark::None); }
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

// Each state its own mark; a field's frame draws it as a pattern: none plain, disc solid, cross
// dashed, half disc dotted (the painting itself is read under Wine).
TEST(LightMarks, EachStateShowsItsOwnMark) {
    using entry::Light;
    const std::pair<Light, LightMark> fields[] = {
        {Light::NeverPushed, LightMark::None},   // plain
        {Light::Delivered, LightMark::Disc},     // solid
        {Light::NotDelivered, LightMark::Cross}, // dashed
        {Light::InDoubt, LightMark::HalfDisc},  // dotted
    };
    for (const auto& [light, mark] : fields) EXPECT_EQ(entry::MarkOf(light), mark) << static_cast<int>(light);
    using rx::DecoderLight;
    const std::pair<DecoderLight, LightMark> mrp40[] = {
        {DecoderLight::NotLooked, LightMark::None},
        {DecoderLight::NotFound, LightMark::Ring},
        {DecoderLight::BeingRead, LightMark::Disc},
        {DecoderLight::NotAnswering, LightMark::Cross},
    };
    for (const auto& [light, mark] : mrp40) EXPECT_EQ(MarkOf(light), mark) << static_cast<int>(light);
    using skimmer::SkimmerLight;
    const std::pair<SkimmerLight, LightMark> skimmer[] = {
        {SkimmerLight::Unconnected, LightMark::Ring},
        {SkimmerLight::Connecting, LightMark::HalfDisc},
        {SkimmerLight::Connected, LightMark::Disc},
        {SkimmerLight::Dropped, LightMark::Cross},
    };
    for (const auto& [light, mark] : skimmer) EXPECT_EQ(MarkOf(light), mark) << static_cast<int>(light);
}

TEST_F(MenuLightsTest, TheMenuBarIsDrawnAgainOnlyOnChanges) {
    core.CwTimerTimer();
    const int drawings = window.barDrawings;
    for (int tick = 0; tick < 3; ++tick) core.CwTimerTimer();
    EXPECT_EQ(window.barDrawings, drawings);
    core.S2Click();
    EXPECT_EQ(window.barDrawings, drawings + 1) << "connecting";
}

}  // namespace
}  // namespace corvane::app
