// Picked text into a field: one row per copy command, one routine that runs a row.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "entry/entry_view.h"
#include "fields/field_setter.h"

namespace corvane::entry {

// A copy command of a menu, the field it fills, and what a cut "N" becomes when the text is taken
// as a number (none: a callsign, only trimmed).
struct CopyRow {
    int command;
    fields::Field field;
    std::optional<char16_t> forN;
};

// Fills the field of the row for `command` with `text`, through the setter's change rule; false when
// no row has that command.
bool RunCopy(std::span<const CopyRow> rows, int command, std::u16string_view text, fields::FieldSetter& fields);

}  // namespace corvane::entry
