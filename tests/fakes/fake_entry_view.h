// The main window's four upper-case fields in memory, with the focus and the lights they show.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"

namespace corvane::fakes {

class FakeEntryView : public entry::EntryView {
public:
    std::u16string FieldText(fields::Field field) override { return texts_[field]; }
    void SetFieldText(fields::Field field, std::u16string_view text) override { texts_[field] = UpperCaseAsEdit(text); }
    void FocusField(fields::Field field) override { focus = field; }
    void ShowFieldLight(fields::Field field, entry::Light light, ui::LightMark mark) override {
        lights[field] = light;
        marks[field] = mark;
    }

    // A user typing at the end of the field: key preview, the field's own key event, then the
    // control changes and tells the panel.
    void Type(entry::EntryPanel& panel, fields::Field field, std::u16string_view keys) {
        for (char16_t key : keys) {
            panel.FormKeyPress(key);
            panel.FieldKeyPress(field, key);
            if (key == entry::kEnter || key == entry::kEscape) continue;
            SetFieldText(field, FieldText(field) + key);
            panel.FieldChanged(field);
        }
    }

    std::optional<fields::Field> focus;
    std::map<fields::Field, entry::Light> lights;  // as last shown; absent: never shown
    std::map<fields::Field, ui::LightMark> marks;  // the frame each was last drawn with

private:
    std::map<fields::Field, std::u16string> texts_;
};

}  // namespace corvane::fakes
