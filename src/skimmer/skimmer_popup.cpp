// PopupMenu1: the menu a picked callsign pops up, and its four actions on the entry fields.
#include "skimmer/skimmer_popup.h"

#include "entry/field_text.h"

namespace corvane::skimmer {

using entry::Field;

// Routes a popup menu command to the one entry field it fills. PopupMenu1Click picks the action by
// id, and each action converts the picked text and writes it through the caller's FieldSetter,
// keeping no state. Calls are trimmed; numbers go through CutNumbersToDigits, with 9 passed for
// NR1 and 2 for NR2.
void HeardClick(std::u16string_view skimmerCall, entry::FieldSetter& fields) {
    fields.SetField(Field::CallHRD, entry::Trimmed(skimmerCall));
}

void E1Click(std::u16string_view skimmerCall, entry::FieldSetter& fields) {
    fields.SetField(Field::NR1, entry::CutNumbersToDigits(skimmerCall, u'9'));
}

void WorkedClick(std::u16string_view skimmerCall, entry::FieldSetter& fields) {
    fields.SetField(Field::CallWKD, entry::Trimmed(skimmerCall));
}

void N1Click(std::u16string_view skimmerCall, entry::FieldSetter& fields) {
    fields.SetField(Field::NR2, entry::CutNumbersToDigits(skimmerCall, u'2'));
}

void PopupMenu1Click(int command, std::u16string_view skimmerCall, entry::FieldSetter& fields) {
    switch (command) {
        case ids::kPopupHeard: HeardClick(skimmerCall, fields); break;
        case ids::kPopupE1: E1Click(skimmerCall, fields); break;
        case ids::kPopupWorked: WorkedClick(skimmerCall, fields); break;
        case ids::kPopupN1: N1Click(skimmerCall, fields); break;
        // An id outside the four, such as the separator's 0, leaves the fields untouched.
        default: break;
    }
}

}  // namespace corvane::skimmer
