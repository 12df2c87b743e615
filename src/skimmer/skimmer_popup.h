// PopupMenu1: the menu a picked callsign pops up, and its four copies into the entry fields.
#pragma once

#include <array>
#include <optional>

#include "entry/copy_table.h"
#include "skimmer/skimmer_ids.h"
#include "ui/menu_table.h"

namespace corvane::skimmer {

inline constexpr std::array<ui::MenuItem, 5> kPopupMenu1{{
    {ids::kPopupHeard, u"Heard"},
    {ids::kPopupE1, u"NR Heard"},
    {0, u"-"},
    {ids::kPopupWorked, u"Worked"},
    {ids::kPopupN1, u"NR Worked"},
}};

// HeardClick, E1Click, WorkedClick and N1Click; a heard number takes "9" for "N", the worked one "2".
// A command of no row (0: the menu closed unused) copies nothing.
inline constexpr std::array<entry::CopyRow, 4> kPopupMenu1Copies{{
    {ids::kPopupHeard, fields::Field::CallHRD, std::nullopt},
    {ids::kPopupE1, fields::Field::NR1, u'9'},
    {ids::kPopupWorked, fields::Field::CallWKD, std::nullopt},
    {ids::kPopupN1, fields::Field::NR2, u'2'},
}};

}  // namespace corvane::skimmer
