// What the entry panel tells of its entry as it goes: each change of a field, and each save tried.
#pragma once

#include <array>
#include <string>

#include "fields/field_setter.h"

namespace corvane::entry {

// The four texts, in the order of fields::Field.
using EntryTexts = std::array<std::u16string, 4>;

// What became of a "Save QSO" that got past the missing-values check.
enum class SaveResult {
    Saved,             // the logger answered the press and the release
    MayHaveBeenSaved,  // the logger stopped answering, or its window went, in the middle of the press
    NotSaved,          // nothing was pressed: no toolbar, or the logger did not confirm the entry
};

// A do-nothing base: the panel runs without one.
class EntryRecord {
public:
    virtual ~EntryRecord() = default;
    // After a field's change has been pushed to the logger: which field changed, and the whole entry.
    virtual void EntryChanged(fields::Field, const EntryTexts&) {}
    // Before the fields are cleared, with the entry as it was pressed (or not).
    virtual void SaveTried(const EntryTexts&, SaveResult) {}
};

}  // namespace corvane::entry
