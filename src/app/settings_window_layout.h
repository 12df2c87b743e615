// The settings window's controls where they stand at 96 DPI: a group for each decoder's path and one
// for the check file's, each with its field and its picker button.
#pragma once

#include <array>

#include "app/window_ids.h"
#include "ui/layout.h"

namespace corvane::app {

inline constexpr std::array<ui::ControlLayout, 9> kSettingsControls{{
    {ids::kSettingsGroupBox1, "GroupBox1", ui::ControlKind::Group, 0, {2, 2, 375, 47}, u"MRP40"},
    {ids::kEdPathMRP, "edPathMRP", ui::ControlKind::Edit, ids::kSettingsGroupBox1, {8, 16, 265, 21}},
    {ids::kBtnMRP, "btnMRP", ui::ControlKind::Button, ids::kSettingsGroupBox1, {280, 14, 89, 25}, u"Path to ..."},
    {ids::kSettingsGroupBox2, "GroupBox2", ui::ControlKind::Group, 0, {2, 55, 375, 47}, u"CW Skimmer"},
    {ids::kEdPathCWSkimmer, "edPathCWSkimmer", ui::ControlKind::Edit, ids::kSettingsGroupBox2, {8, 16, 265, 21}},
    {ids::kBtnCWSkimmer, "btnCWSkimmer", ui::ControlKind::Button, ids::kSettingsGroupBox2, {280, 14, 89, 25},
     u"Path to ..."},
    // One group further down, spaced as the first two are.
    {ids::kSettingsGroupBox3, "GroupBox3", ui::ControlKind::Group, 0, {2, 108, 375, 47}, u"Check file"},
    {ids::kEdPathCheckFile, "edPathCheckFile", ui::ControlKind::Edit, ids::kSettingsGroupBox3, {8, 16, 265, 21}},
    {ids::kBtnCheckFile, "btnCheckFile", ui::ControlKind::Button, ids::kSettingsGroupBox3, {280, 14, 89, 25},
     u"Path to ..."},
}};

inline constexpr ui::WindowLayout kSettingsLayout{389, 168, {}, kSettingsControls};

}  // namespace corvane::app
