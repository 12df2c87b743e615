// The main window's menu bar, as data.
#pragma once

#include <array>
#include <string_view>

#include "app/window_ids.h"
#include "check/check_ids.h"
#include "ui/menu_table.h"

namespace corvane::app {

inline constexpr std::u16string_view kStartSkimmerCaption = u"Start CW Skimmer";

inline constexpr std::array<ui::MenuItem, 4> kMainMenu{{
    {ids::kMenuStartMrp40, u"Start MRP40"},
    {ids::kMenuStartSkimmer, kStartSkimmerCaption},
    {ids::kMenuSettings, u"Settings"},
    {ids::kMenuCheck, check::ids::kMenuCheckCaption},
}};

// The items that carry a state mark beside their caption: MRP40's and CW Skimmer's.
inline constexpr std::array kMarkedMenuItems{ids::kMenuStartMrp40, ids::kMenuStartSkimmer};

}  // namespace corvane::app
