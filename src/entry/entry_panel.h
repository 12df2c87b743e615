// The QSO entry panel: four fields that follow into the logger on every change, save and clear.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "entry/entry_record.h"
#include "entry/entry_view.h"
#include "fields/field_setter.h"
#include "logger/logger_bridge.h"
#include "logger/logger_watch.h"
#include "platform/shell.h"

namespace corvane::entry {

inline constexpr char16_t kEnter = 13;
inline constexpr char16_t kEscape = 27;

inline constexpr std::u16string_view kMissingValues = u"Please check all values.";
inline constexpr std::u16string_view kEntryNotHeld =
    u"Quorlog does not hold the whole entry yet (a field's frame is not green): nothing was saved, and the "
    u"fields are kept.";
inline constexpr std::u16string_view kSaveMayHaveSaved =
    u"Quorlog stopped answering during the save: the QSO may have been saved, so the fields are kept. "
    u"Check Quorlog's log before saving it again.";
inline constexpr std::u16string_view kNewQsoWindowMissing =
    u"Quorlog's new-QSO window was not found: the QSO was not saved, so the fields are kept.";

class EntryPanel : public fields::FieldSetter, public logger::LoggerPresence {
public:
    EntryPanel(EntryView& view, logger::LoggerBridge& bridge, platform::MessageBoxes& boxes)
        : view_(view), bridge_(bridge), boxes_(boxes) {}

    // Told of every change and every save from now on.
    void SetRecord(EntryRecord& record) { record_ = &record; }
    // An entry that outlived a crash comes back into the fields, in doubt: the logger may hold
    // anything, so each field is checked and pushed again by the watch's ticks.
    void RestoreEntry(const EntryTexts& texts);

    // The text setter every other feature fills a field with: a change only when the text differs
    // exactly (letter case included) from what the field shows, and then pushed at once.
    void SetField(fields::Field field, std::u16string_view text) override;
    // Clearing always counts as a change, even of an empty field.
    void ClearField(fields::Field field);

    // The four fields' events, one handler for each event (edCallHRDChange, edCallHRDDblClick,
    // edCallWKDKeyPress and their like), told which field.
    // The user changed the field's text (typing, deleting, pasting, undoing).
    void FieldChanged(fields::Field field);
    // A double-click clears its field alone.
    void FieldDoubleClicked(fields::Field field) { ClearField(field); }
    // A character typed into a field; Enter in a worked field saves. Runs after FormKeyPress.
    void FieldKeyPress(fields::Field field, char16_t key);
    // Every character typed anywhere in the main window, before the focused control sees it.
    void FormKeyPress(char16_t key);
    // "Save QSO": the save action, also run by Enter in a worked field.
    void Save();
    // "Clear": the four fields emptied, and the logger's controls with them, in their order.
    void ClearAll();

    // Tab moves only between the four fields, in their order; from anywhere else to the first.
    void TabKey(std::optional<fields::Field> focused, bool backwards);
    // The window gives the focus back to the field that had it last, the heard call at first.
    void FieldFocused(fields::Field field) { lastFocused_ = field; }
    void WindowActivated() { view_.FocusField(lastFocused_); }

    Light FieldLight(fields::Field field) const { return lights_[static_cast<std::size_t>(field)]; }
    // The fields the window fed are no longer held by the logger.
    void LoggerWindowGone(logger::LoggerWindow window) override;
    // The catch-up: each field the window feeds whose last push it may not hold is pushed again with
    // the field's text as it is now (an emptied field empties the logger's control).
    void LoggerWindowBack(logger::LoggerWindow window) override;
    // A window that has just appeared may lack controls: a field whose control was not found is
    // looked for again while the window settles.
    void LoggerWindowSettling(logger::LoggerWindow window) override;
    // Each field in doubt is read back from the logger: delivered if the logger holds it, pushed
    // again if the logger answers with another text.
    void ConfirmFieldsInDoubt() override;
    bool HeardNumberHeld() const override;

private:
    void Push(fields::Field field, std::u16string_view text);
    void SetLight(fields::Field field, Light light);
    void CatchUp(logger::LoggerWindow window);
    // Pushes once more what the logger may not hold; whether it now holds the whole entry.
    bool EntryHeld();
    struct SaveTry {
        SaveResult result;
        std::u16string_view warning;  // empty when saved
    };
    SaveTry TrySave();

    EntryView& view_;
    logger::LoggerBridge& bridge_;
    platform::MessageBoxes& boxes_;
    EntryRecord noRecord_;
    EntryRecord* record_ = &noRecord_;
    fields::Field lastFocused_ = fields::Field::CallHRD;
    std::array<Light, 4> lights_{};        // in the order of fields::Field
    std::array<bool, 4> catchingUp_{};     // its control not found since its window came back
    EntryTexts shown_;                     // what each field shows, as last pushed
};

}  // namespace corvane::entry
