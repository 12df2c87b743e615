// The RX pane's menu, PopupMenu, as data.
#pragma once

#include <array>

#include "rx/rx_ids.h"
#include "ui/menu_table.h"

namespace corvane::rx {

// Pairs each caption with the ID that RxWindowCore::MenuCommand acts on, so a new command here
// also needs a case or a kCopies row there; ID 0 matches neither.
inline constexpr std::array<ui::MenuItem, 8> kPopupMenu{{
    {ids::kMnuRxEnable, u"Receiving enabled", true},
    {ids::kC1, u"Clear Rx"},
    {0, u"-"},
    {ids::kC2, u"Copy to Heard Callsign"},
    {ids::kC3, u"Copy to Number Heard"},
    {0, u"-"},
    {ids::kC4, u"Copy to Worked Callsign"},
    {ids::kCopytoWorkedCallsign1, u"Copy to Number Worked"},
}};

}  // namespace corvane::rx
