// PopupMenu1: the menu a picked callsign pops up, and its four actions on the entry fields.
#pragma once

#include <array>
#include <string_view>

#include "entry/field_setter.h"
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

void HeardClick(std::u16string_view skimmerCall, entry::FieldSetter& fields);
void E1Click(std::u16string_view skimmerCall, entry::FieldSetter& fields);  // a heard number takes "9" for "N"
void WorkedClick(std::u16string_view skimmerCall, entry::FieldSetter& fields);
void N1Click(std::u16string_view skimmerCall, entry::FieldSetter& fields);

// The action of the chosen item; a command of no item (0: the menu closed unused) does nothing.
void PopupMenu1Click(int command, std::u16string_view skimmerCall, entry::FieldSetter& fields);

}  // namespace corvane::skimmer
