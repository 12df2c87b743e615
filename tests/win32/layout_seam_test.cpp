// The windows' layouts measured in the real Tahoma, through the same seam the native checks use with
// a fake: every caption has its room at 100 %, 125 %, 150 % and 200 %, and the fake measures no
// caption narrower or lower than Tahoma does, so that what it passes natively fits here too.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/main_window_layout.h"
#include "app/settings_window_layout.h"
#include "check/check_window_layout.h"
#include "fakes/fake_caption_measure.h"
#include "rx/rx_window_layout.h"
#include "ui/layout_check.h"
#include "ui/menu_metrics.h"
#include "ui/win32/caption_measure.h"

namespace corvane {
namespace {

constexpr int kDpis[] = {96, 120, 144, 192};
const ui::WindowLayout* const kWindows[] = {&app::kMainLayout, &app::kSettingsLayout, &rx::kRxWindowLayout,
                                            &check::kCheckWindowLayout};

TEST(LayoutSeam, EveryCaptionHasItsRoomInTheRealFontAtEveryScale) {
    const ui::win32::GdiCaptionMeasure tahoma;
    for (const ui::WindowLayout* window : kWindows) {
        for (int dpi : kDpis) EXPECT_EQ(ui::LayoutProblems(*window, dpi, tahoma), std::vector<std::string>{});
    }
}

TEST(LayoutSeam, TheFakeMeasuresNoCaptionSmallerThanTahoma) {
    const ui::win32::GdiCaptionMeasure tahoma;
    const fakes::FakeCaptionMeasure fake;
    for (const ui::WindowLayout* window : kWindows) {
        for (int dpi : kDpis) {
            std::vector<std::pair<std::u16string_view, ui::Font>> texts;
            for (const ui::ControlLayout& control : window->controls) texts.emplace_back(control.caption, control.font);
            for (const ui::MenuItem& item : window->menuBar) texts.emplace_back(item.caption, ui::Font{ui::MenuMetrics{}.fontPixels});
            texts.emplace_back(u"Wg", ui::Font{24, true});
            for (const auto& [text, font] : texts) {
                const int pixels = ui::Scale(font.pixels, dpi);
                const ui::TextSize real = tahoma.Measure(text, pixels, font.bold), faked = fake.Measure(text, pixels, font.bold);
                EXPECT_GE(faked.width, real.width) << std::string(text.begin(), text.end()) << " at " << dpi;
                EXPECT_GE(faked.height, real.height) << std::string(text.begin(), text.end()) << " at " << dpi;
            }
            EXPECT_GE(fake.CheckMarkWidth(dpi), tahoma.CheckMarkWidth(dpi)) << dpi;
        }
    }
}

}  // namespace
}  // namespace corvane
