// Picked text into a field: one row per copy command, one routine that runs a row.
#include "entry/copy_table.h"

#include "entry/field_text.h"

namespace corvane::entry {

bool RunCopy(std::span<const CopyRow> rows, int command, std::u16string_view text, fields::FieldSetter& fields) {
    for (const CopyRow& row : rows) {
        if (row.command != command) continue;
        if (row.forN) {
            fields.SetField(row.field, CutNumbersToDigits(text, *row.forN));
        } else {
            fields.SetField(row.field, Trimmed(text));
        }
        return true;
    }
    return false;
}

}  // namespace corvane::entry
