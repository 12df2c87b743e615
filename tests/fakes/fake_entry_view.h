// The main window's four fields in memory, upper-casing like the real controls.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"

namespace corvane::fakes {

class FakeEntryView : public entry::EntryView {
public:
    std::u16string FieldText(entry::Field field) override { return texts_[field]; }
    void SetFieldText(entry::Field field, std::u16string_view text) override { texts_[field] = UpperCaseAsEdit(text); }
    void FocusField(entry::Field field) override { focus = field; }
    void ShowWarning(std::u16string_view caption, std::u16string_view text) override {
        warnings.push_back(std::u16string(caption) + u": " + std::u16string(text));
    }

    // A user typing one character at the end of the field: the control changes, then tells the panel.
    void Type(entry::EntryPanel& panel, entry::Field field, std::u16string_view keys) {
        for (char16_t key : keys) {
            panel.FormKeyPress(key);
            panel.FieldKeyPress(field, key);
            if (key == entry::kEnter || key == entry::kEscape) continue;
            SetFieldText(field, FieldText(field) + key);
            panel.FieldChanged(field);
        }
    }

    std::optional<entry::Field> focus;
    std::vector<std::u16string> warnings;

private:
    std::map<entry::Field, std::u16string> texts_;
};

}  // namespace corvane::fakes
