// The windows' layouts scaled to the DPIs of common display scales: each clear of overlaps, inside
// its parents and with room for its captions; and the checks that say so, held against bad layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_layout.h"
#include "app/settings_window_layout.h"
#include "check/check_window_layout.h"
#include "fakes/fake_caption_measure.h"
#include "rx/rx_window_layout.h"
#include "ui/layout.h"
#include "ui/layout_check.h"

namespace corvane::ui {
namespace {

const fakes::FakeCaptionMeasure kMeasure;

}  // namespace

void PrintTo(const Box& box, std::ostream* out) { *out << box.x << "," << box.y << " " << box.width << "x" << box.height; }

namespace {

// MulDiv's rounding: to the nearest, halves away from zero.
TEST(Scale, RoundsAsMulDivDoes) {
    const struct {
        int value, dpi, scaled;
    } cases[] = {
        {573, 144, 860}, {100, 144, 150}, {24, 144, 36},  {37, 144, 56},  {1, 144, 2},    {-1, 144, -2},
        {-3, 144, -5},   {11, 120, 14},   {65, 120, 81},  {2, 120, 3},    {-2, 120, -3},  {-1, 120, -1},
        {175, 192, 350}, {0, 144, 0},     {573, 96, 573}, {13, 72, 10},   {2147483647, 96, 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(Scale(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
}

struct WindowAtDpi {
    const char* window;
    const WindowLayout* layout;
    int dpi;
};

void PrintTo(const WindowAtDpi& c, std::ostream* out) { *out << c.window << " at " << c.dpi; }

class EveryWindow : public testing::TestWithParam<WindowAtDpi> {};

TEST_P(EveryWindow, HasNoOverlapAndRoomForEveryCaption) {
    const WindowAtDpi& c = GetParam();
    EXPECT_EQ(LayoutProblems(*c.layout, c.dpi, kMeasure), std::vector<std::string>{});
}

std::vector<WindowAtDpi> AllWindowsAtAllScales() {
    std::vector<WindowAtDpi> cases;
    for (int dpi : {96, 120, 144, 192}) {
        cases.push_back({"main", &app::kMainLayout, dpi});
        cases.push_back({"settings", &app::kSettingsLayout, dpi});
        cases.push_back({"rx", &rx::kRxWindowLayout, dpi});
        cases.push_back({"check", &check::kCheckWindowLayout, dpi});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(At100To200Percent, EveryWindow, testing::ValuesIn(AllWindowsAtAllScales()),
                         [](const auto& test) { return std::string(test.param.window) + std::to_string(test.param.dpi); });

// At 150 % every value is one and a half times its 96-DPI value, rounded as MulDiv rounds.
TEST(MainWindowAt144Dpi, StandsOneAndAHalfTimesAsLarge) {
    EXPECT_EQ(ClientSize(app::kMainLayout, 144), (Box{0, 0, 860, 150}));
    const struct {
        int id;
        Box box;
        int fontPixels;
    } expected[] = {
        {ids::kGroupBox1, {0, 3, 420, 98}, 17},     {ids::kEdCallHRD, {3, 27, 270, 56}, 36},
        {ids::kEdNR1, {278, 27, 135, 56}, 36},      {ids::kGroupBox2, {429, 3, 417, 98}, 17},
        {ids::kBtnSaveQSO, {324, 107, 194, 38}, 17}, {ids::kBtnClear, {24, 108, 182, 38}, 17},
    };
    const std::vector<PlacedControl> placed = LayOut(app::kMainLayout, 144, kMeasure);
    for (const auto& e : expected) {
        const auto at = std::find_if(placed.begin(), placed.end(), [&](const PlacedControl& p) { return p.control->id == e.id; });
        ASSERT_NE(at, placed.end());
        EXPECT_EQ(at->box, e.box) << at->control->name;
        EXPECT_EQ(at->fontPixels, e.fontPixels) << at->control->name;
    }
}

TEST(FitCaption, WidensToTheRightFirstThenMovesLeftAndNeverNarrows) {
    const Box box{384, 73, 175, 17};
    const struct {
        int needed, leftLimit, rightLimit;
        Box fitted;
    } cases[] = {
        {150, 351, 569, box},                    // fits: left as it is
        {180, 351, 569, {384, 73, 180, 17}},     // room on the right
        {200, 351, 569, {369, 73, 200, 17}},     // the right edge reached, moved left
        {260, 351, 569, {351, 73, 218, 17}},     // both limits reached: as wide as they allow
        {200, 351, 500, {359, 73, 200, 17}},     // a right limit inside the box: moved left only
    };
    for (const auto& c : cases) EXPECT_EQ(FitCaption(box, c.needed, c.leftLimit, c.rightLimit), c.fitted) << c.needed;
}

TEST(FitCaption, TheHideBoxGrowsWithinItsSpanAtEveryScale) {
    for (int dpi : {96, 120, 144, 192}) {
        const std::vector<PlacedControl> placed = LayOut(app::kMainLayout, dpi, kMeasure);
        const PlacedControl& hide = placed.back();
        ASSERT_EQ(hide.control->id, ids::kCbHide);
        const int needed = CheckBoxWidthNeeded(kMeasure.Measure(hide.control->caption, hide.fontPixels, false).width,
                                               kMeasure.CheckMarkWidth(dpi), dpi);
        EXPECT_GE(hide.box.width, needed) << dpi;
        EXPECT_GE(hide.box.x, Scale(351, dpi)) << dpi;
        EXPECT_LE(hide.box.Right(), Scale(569, dpi)) << dpi;
    }
}

// Layouts with one fault each, and the problem the check must name.
struct BadLayout {
    const char* name;
    std::vector<ControlLayout> controls;
    int dpi;
    const char* problem;  // empty: none expected
    std::vector<MenuItem> menuBar{};
};

void PrintTo(const BadLayout& c, std::ostream* out) { *out << c.name; }

class LayoutChecks : public testing::TestWithParam<BadLayout> {};

TEST_P(LayoutChecks, NameTheFault) {
    const BadLayout& c = GetParam();
    const WindowLayout layout{100, 60, {}, c.controls, c.menuBar};
    const std::vector<std::string> problems = LayoutProblems(layout, c.dpi, kMeasure);
    if (std::string(c.problem).empty()) {
        EXPECT_EQ(problems, std::vector<std::string>{});
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
}

const std::vector<MenuItem> kWideBar{{1, u"Start something long"}, {2, u"Settings"}};

INSTANTIATE_TEST_SUITE_P(
    OneFaultEach, LayoutChecks,
    testing::Values(
        // Touching at 96 DPI, a pixel over each other once each value is rounded on its own.
        BadLayout{"ScalingBringsAnOverlap",
                  {{1, "a", ControlKind::Pane, 0, {1, 0, 1, 10}}, {2, "b", ControlKind::Pane, 0, {2, 0, 10, 10}}},
                  144, "a (2,0 2x15) overlaps b"},
        BadLayout{"AnOverlapDrawnAt96DpiStands",
                  {{1, "a", ControlKind::Pane, 0, {0, 0, 20, 10}}, {2, "b", ControlKind::Pane, 0, {10, 0, 20, 10}}},
                  144, ""},
        BadLayout{"ControlsOfTwoParentsMayShareTheirPlace",
                  {{1, "g", ControlKind::Group, 0, {0, 0, 60, 50}, u"G"},
                   {2, "in", ControlKind::Pane, 1, {0, 20, 30, 20}},
                   {3, "h", ControlKind::Group, 0, {60, 0, 40, 50}, u"H"},
                   {4, "also", ControlKind::Pane, 3, {0, 20, 30, 20}}},
                  120, ""},
        BadLayout{"OutOfItsGroup",
                  {{1, "g", ControlKind::Group, 0, {0, 0, 50, 50}, u"G"}, {2, "in", ControlKind::Pane, 1, {30, 20, 30, 20}}},
                  96, "in (30,20 30x20) reaches out of its parent (0,0 50x50)"},
        BadLayout{"OutOfTheWindow", {{1, "a", ControlKind::Pane, 0, {0, 0, 100, 61}}}, 192, "reaches out of its parent"},
        BadLayout{"ButtonCaptionTooWide", {{1, "b", ControlKind::Button, 0, {0, 0, 40, 25}, u"Save QSO"}}, 120,
                  "the text of b does not fit"},
        BadLayout{"ButtonTooLowForItsFont", {{1, "b", ControlKind::Button, 0, {0, 0, 90, 14}, u"OK"}}, 96,
                  "the text of b does not fit"},
        BadLayout{"CheckBoxCaptionWithoutRoomToGrow",
                  {{1, "c", ControlKind::CheckBox, 0, {0, 0, 60, 17}, u"Hide it"}}, 96, "the text of c does not fit"},
        BadLayout{"CheckBoxThatGrowsIntoItsSpan",
                  {{1, "c", ControlKind::CheckBox, 0, {0, 0, 60, 17}, u"Hide it", {}, 0, 100}}, 96, ""},
        BadLayout{"GroupCaptionTooWide", {{1, "g", ControlKind::Group, 0, {0, 0, 40, 50}, u"Worked"}}, 96,
                  "the text of g does not fit"},
        BadLayout{"ControlOverAGroupCaption",
                  {{1, "g", ControlKind::Group, 0, {0, 0, 100, 50}, u"Heard"}, {2, "in", ControlKind::Edit, 1, {2, 6, 50, 21}}},
                  96, "in covers the caption of g"},
        BadLayout{"FieldTooLowForItsFont", {{1, "f", ControlKind::Edit, 0, {0, 0, 90, 30}, u"", {24, true}}}, 144,
                  "the text of f does not fit"},
        BadLayout{"MenuBarOnTwoRows", {}, 96, "the menu bar is wider than the window", kWideBar}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace corvane::ui
