// The Check window at 96 DPI: two lists of calls side by side, each named by the label right before
// it (a screen reader names a list by it), and the status line below them.
#pragma once

#include <array>

#include "check/call_index.h"
#include "check/check_ids.h"
#include "ui/layout.h"

namespace corvane::check {

// A list is as tall as its rows at most (kMostListed rows inside its border), so it needs no scroll
// bar; the calls take the RX pane's 13 pixels, the rest the window's 11.
inline constexpr int kCheckRowHeight = 16;
inline constexpr int kCheckListTop = 20;
inline constexpr int kCheckListHeight = static_cast<int>(kMostListed) * kCheckRowHeight + 2;
inline constexpr int kCheckStatusTop = kCheckListTop + kCheckListHeight + 4;

inline constexpr std::array<ui::ControlLayout, 5> kCheckControls{{
    {ids::kLblContaining, "lblContaining", ui::ControlKind::Label, 0, {4, 4, 124, 14}, u"Calls containing it"},
    {ids::kLbContaining, "lbContaining", ui::ControlKind::List, 0, {4, kCheckListTop, 124, kCheckListHeight}, u"",
     {13}},
    {ids::kLblOneOff, "lblOneOff", ui::ControlKind::Label, 0, {132, 4, 124, 14}, u"One character off"},
    {ids::kLbOneOff, "lbOneOff", ui::ControlKind::List, 0, {132, kCheckListTop, 124, kCheckListHeight}, u"", {13}},
    {ids::kLblStatus, "lblStatus", ui::ControlKind::Label, 0, {4, kCheckStatusTop, 252, 14}},
}};

inline constexpr ui::WindowLayout kCheckWindowLayout{260, kCheckStatusTop + 18, {}, kCheckControls};

}  // namespace corvane::check
