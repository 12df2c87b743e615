// The menu bar's marks: which items carry one, and which changes ask for the bar to be drawn again.
#include <gtest/gtest.h>

#include <optional>

#include "ui/light_mark.h"
#include "ui/menu_marks.h"

namespace corvane::ui {
namespace {

// The window's marks: only the items that carry one take one, and only a change asks for a drawing.
TEST(MenuMarks, OnlyCarriersTakeAMarkAndOnlyAChangeRedraws) {
    constexpr int kCarriers[] = {201, 202};
    MenuMarks marks(kCarriers);
    EXPECT_EQ(marks.Of(201), LightMark::None);
    EXPECT_EQ(marks.Of(203), std::nullopt) << "no mark, so no room for one";
    EXPECT_TRUE(marks.Set(201, LightMark::Disc));
    EXPECT_FALSE(marks.Set(201, LightMark::Disc));
    EXPECT_FALSE(marks.Set(203, LightMark::Disc));
    EXPECT_EQ(marks.Of(201), LightMark::Disc);
    EXPECT_EQ(marks.Of(202), LightMark::None);
    EXPECT_EQ(marks.Of(203), std::nullopt);
}

}  // namespace
}  // namespace corvane::ui
