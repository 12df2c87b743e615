// The entry panel's window and message boxes in memory, so a field change runs the panel's own code.
#pragma once

#include <array>
#include <string>

#include "entry/entry_view.h"
#include "platform/shell.h"

namespace bench {

// Upper case as the field controls store it; a change costs what the panel and the bridge cost.
class EntryInMemory : public corvane::entry::EntryView {
public:
    std::u16string FieldText(corvane::fields::Field field) override { return texts_[Index(field)]; }
    void SetFieldText(corvane::fields::Field field, std::u16string_view text) override {
        std::u16string& stored = texts_[Index(field)];
        stored.assign(text);
        for (char16_t& c : stored) {
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    void FocusField(corvane::fields::Field) override {}
    void ShowFieldLight(corvane::fields::Field, corvane::entry::Light, corvane::ui::LightMark) override {}

private:
    static std::size_t Index(corvane::fields::Field field) { return static_cast<std::size_t>(field); }
    std::array<std::u16string, 4> texts_;
};

// A field change never shows a box; a box shown here would be a failure of the benchmark.
class NoMessageBoxes : public corvane::platform::MessageBoxes {
public:
    void Show(std::u16string_view, std::u16string_view, corvane::platform::BoxIcon) override { ++shown; }
    int shown = 0;
};

}  // namespace bench
