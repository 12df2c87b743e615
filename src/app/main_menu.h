// The main window's menu bar, as data.
#pragma once

#include <array>

#include "app/window_ids.h"
#include "ui/menu_table.h"

namespace corvane::app {

inline constexpr std::array<ui::MenuItem, 3> kMainMenu{{
    {ids::kMenuStartMrp40, u"Start MRP40"},
    {ids::kMenuStartSkimmer, u"Start CW Skimmer"},
    {ids::kMenuSettings, u"Settings"},
}};

}  // namespace corvane::app
