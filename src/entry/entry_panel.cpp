// The QSO entry panel: four fields that follow into the logger on every change, save and clear.
#include "entry/entry_panel.h"

namespace corvane::entry {

void EntryPanel::SetFieldText(Field field, std::u16string_view text) {
    if (view_.FieldText(field) == text) return;
    view_.SetFieldText(field, text);
    Push(field, view_.FieldText(field));
}

void EntryPanel::ClearField(Field field) {
    view_.SetFieldText(field, u"");
    Push(field, u"");
}

void EntryPanel::FieldChanged(Field field) { Push(field, view_.FieldText(field)); }

void EntryPanel::FieldDoubleClicked(Field field) { ClearField(field); }

void EntryPanel::FieldKeyPress(Field field, char16_t key) {
    if (key == kEnter && (field == Field::CallWKD || field == Field::NR2)) SaveClick();
}

void EntryPanel::FormKeyPress(char16_t key) {
    if (key != kEscape) return;
    ClearAll();
    view_.FocusField(Field::CallHRD);
}

void EntryPanel::SaveClick() {
    // The worked number may be missing; the other three make the entry.
    for (Field required : {Field::CallHRD, Field::NR1, Field::CallWKD}) {
        if (view_.FieldText(required).empty()) {
            view_.ShowWarning(u"Warning", u"Please check all values.");
            return;
        }
    }
    bridge_.PressLoggerSave();
    ClearAll();
    view_.FocusField(Field::CallHRD);
}

void EntryPanel::ClearClick() { ClearAll(); }

void EntryPanel::ClearAll() {
    for (Field field : {Field::CallHRD, Field::CallWKD, Field::NR1, Field::NR2}) ClearField(field);
}

void EntryPanel::Push(Field field, std::u16string_view text) {
    switch (field) {
        case Field::CallHRD: bridge_.PushHeardCall(text); break;
        case Field::NR1: bridge_.PushHeardNumber(text); break;
        case Field::CallWKD: bridge_.PushWorkedCall(text); break;
        case Field::NR2: bridge_.PushWorkedNumber(text); break;
    }
}

}  // namespace corvane::entry
