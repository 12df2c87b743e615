// The QSO entry panel: four fields that follow into the logger on every change, save and clear.
#pragma once

#include <string_view>

#include "entry/entry_view.h"
#include "logger/logger_bridge.h"

namespace corvane::entry {

inline constexpr char16_t kEnter = 13;
inline constexpr char16_t kEscape = 27;

class EntryPanel {
public:
    EntryPanel(EntryView& view, logger::LoggerBridge& bridge) : view_(view), bridge_(bridge) {}

    // The text setter every other feature fills a field with: a change only when the text differs
    // exactly (letter case included) from what the field shows, and then pushed at once.
    void SetFieldText(Field field, std::u16string_view text);
    // Clearing always counts as a change, even of an empty field.
    void ClearField(Field field);

    // The user changed the field's text (typing, deleting, pasting, undoing).
    void FieldChanged(Field field);
    void FieldDoubleClicked(Field field);
    // A character typed into a field; Enter in a worked field saves. Runs after FormKeyPress.
    void FieldKeyPress(Field field, char16_t key);
    // Every character typed anywhere in the main window, before the focused control sees it.
    void FormKeyPress(char16_t key);
    void SaveClick();
    void ClearClick();

private:
    void Push(Field field, std::u16string_view text);
    void ClearAll();

    EntryView& view_;
    logger::LoggerBridge& bridge_;
};

}  // namespace corvane::entry
