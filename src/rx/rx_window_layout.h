// The RX window at 96 DPI: its pane fills the whole client area.
#pragma once

#include <array>

#include "rx/rx_ids.h"
#include "ui/layout.h"

namespace corvane::rx {

inline constexpr std::array<ui::ControlLayout, 1> kRxControls{{
    {ids::kRxPanel, "RxPanel", ui::ControlKind::Pane, 0, {0, 0, 574, 142}, u"", {13}},
}};

inline constexpr ui::WindowLayout kRxWindowLayout{574, 142, {}, kRxControls};

}  // namespace corvane::rx
