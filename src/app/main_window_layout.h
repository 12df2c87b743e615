// The main window's controls where they stand at 96 DPI: the four fields in their groups, the two
// buttons and the hide box, below the menu bar.
#pragma once

#include <array>

#include "app/main_menu.h"
#include "app/window_ids.h"
#include "ui/layout.h"

namespace corvane::app {

inline constexpr ui::Font kFieldFont{24, true};
inline constexpr int kMainClientWidth = 573;
inline constexpr ui::Box kSaveQsoBox{216, 71, 129, 25};

inline constexpr std::array<ui::ControlLayout, 9> kMainControls{{
    {ids::kGroupBox1, "GroupBox1", ui::ControlKind::Group, 0, {0, 2, 280, 65}, u"Heard"},
    {ids::kEdCallHRD, "edCallHRD", ui::ControlKind::Edit, ids::kGroupBox1, {2, 18, 180, 37}, u"", kFieldFont},
    {ids::kEdNR1, "edNR1", ui::ControlKind::Edit, ids::kGroupBox1, {185, 18, 90, 37}, u"", kFieldFont},
    {ids::kGroupBox2, "GroupBox2", ui::ControlKind::Group, 0, {286, 2, 278, 65}, u"Worked"},
    {ids::kEdCallWKD, "edCallWKD", ui::ControlKind::Edit, ids::kGroupBox2, {2, 18, 180, 37}, u"", kFieldFont},
    {ids::kEdNR2, "edNR2", ui::ControlKind::Edit, ids::kGroupBox2, {185, 18, 90, 37}, u"", kFieldFont},
    {ids::kBtnSaveQSO, "btnSaveQSO", ui::ControlKind::Button, 0, kSaveQsoBox, u"Save QSO"},
    {ids::kBtnClear, "btnClear", ui::ControlKind::Button, 0, {16, 72, 121, 25}, u"Clear"},
    // Its caption is wider than its box in some fonts: it may reach the window's edge, or move left
    // up to the Save QSO button.
    {ids::kCbHide, "cbHide", ui::ControlKind::CheckBox, 0, {384, 73, 175, 17}, u"Hide Contest Window Quorlog", {},
     kSaveQsoBox.Right() + 6, kMainClientWidth - 4},
}};

inline constexpr ui::WindowLayout kMainLayout{kMainClientWidth, 100, {}, kMainControls, kMainMenu};

}  // namespace corvane::app
