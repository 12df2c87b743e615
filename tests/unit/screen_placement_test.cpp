// Where a window opens for its saved corner: as saved while it can be taken with the mouse, moved
// onto the nearest monitor's work area when not.
#include <gtest/gtest.h>

#include <vector>

#include "ui/screen_placement.h"

namespace corvane::ui {
namespace {

// A 1920 × 1080 primary monitor with a task bar of 40 at the bottom, and one of 1280 × 1024 left of it.
const std::vector<ScreenRect> kTwoMonitors{{0, 0, 1920, 1040}, {-1280, 0, 0, 1024}};

struct PlacementCase {
    const char* name;
    TopLeft saved;
    int width, height;
    std::vector<ScreenRect> workAreas;
    TopLeft placed;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, OpensWhereTheListenerCanReachIt) {
    const PlacementCase& c = GetParam();
    const TopLeft at = PlaceOnScreen(c.saved, c.width, c.height, c.workAreas, 48);
    EXPECT_EQ(at.left, c.placed.left);
    EXPECT_EQ(at.top, c.placed.top);
}

INSTANTIATE_TEST_SUITE_P(
    SavedCorners, Placement,
    testing::Values(
        PlacementCase{"Default", {100, 100}, 866, 209, kTwoMonitors, {100, 100}},
        PlacementCase{"OnTheLeftMonitor", {-900, 300}, 866, 209, kTwoMonitors, {-900, 300}},
        PlacementCase{"SlightlyAboveAndLeftOfTheScreen", {-40, -12}, 579, 144, {{0, 0, 1280, 900}}, {-40, -12}},
        // Saved at 100 % near the right edge, larger at 150 %: still partly there, so it stays.
        PlacementCase{"GrownPastTheRightEdge", {1300, 500}, 866, 209, kTwoMonitors, {1300, 500}},
        PlacementCase{"ASliverOnScreen", {1900, 500}, 866, 209, kTwoMonitors, {1054, 500}},
        PlacementCase{"OfAMonitorNoLongerThere", {2500, 200}, 866, 209, kTwoMonitors, {1054, 200}},
        PlacementCase{"FarLeftOfEveryMonitor", {-5000, 2000}, 866, 209, kTwoMonitors, {-1280, 815}},
        PlacementCase{"UnderTheTaskBar", {300, 1045}, 866, 209, kTwoMonitors, {300, 831}},
        PlacementCase{"LargerThanTheWorkArea", {3000, 3000}, 2000, 1200, {{0, 0, 1280, 900}}, {0, 0}},
        PlacementCase{"AtTheFarEndOfTheIntegers", {2147483647, -2147483647 - 1}, 866, 209, {{0, 0, 1280, 900}}, {414, 0}},
        PlacementCase{"NoWorkAreaKnown", {5000, 5000}, 866, 209, {}, {5000, 5000}}),
    [](const auto& test) { return std::string(test.param.name); });

// A window smaller than the grip needs only be on a work area whole.
TEST(Placement, ATinyWindowNeedsOnlyItsOwnSize) {
    const std::vector<ScreenRect> screen{{0, 0, 1280, 900}};
    EXPECT_EQ(PlaceOnScreen({1260, 880}, 20, 20, screen, 48).left, 1260);
    EXPECT_EQ(PlaceOnScreen({1261, 880}, 20, 20, screen, 48).left, 1260);
}

}  // namespace
}  // namespace corvane::ui
