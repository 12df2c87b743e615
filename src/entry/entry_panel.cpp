// The QSO entry panel: four fields that follow into the logger on every change, save and clear.
#include "entry/entry_panel.h"

#include <algorithm>
#include <array>

#include "entry/field_light.h"

namespace corvane::entry {

namespace {

constexpr std::array kTabOrder{fields::Field::CallHRD, fields::Field::NR1, fields::Field::CallWKD, fields::Field::NR2};
// The order "Clear" empties them in, and with them the logger's controls.
constexpr std::array kClearOrder{fields::Field::CallHRD, fields::Field::CallWKD, fields::Field::NR1, fields::Field::NR2};
// The worked number may be missing; the other three make the entry.
constexpr std::array kRequired{fields::Field::CallHRD, fields::Field::NR1, fields::Field::CallWKD};

}  // namespace

void EntryPanel::SetField(fields::Field field, std::u16string_view text) {
    if (view_.FieldText(field) == text) return;
    view_.SetFieldText(field, text);
    Push(field, view_.FieldText(field));
}

void EntryPanel::ClearField(fields::Field field) {
    view_.SetFieldText(field, u"");
    Push(field, u"");
}

void EntryPanel::FieldChanged(fields::Field field) { Push(field, view_.FieldText(field)); }

void EntryPanel::FieldKeyPress(fields::Field field, char16_t key) {
    if (key == kEnter && (field == fields::Field::CallWKD || field == fields::Field::NR2)) Save();
}

void EntryPanel::FormKeyPress(char16_t key) {
    if (key != kEscape) return;
    ClearAll();
    view_.FocusField(fields::Field::CallHRD);
}

void EntryPanel::Save() {
    for (fields::Field required : kRequired) {
        if (view_.FieldText(required).empty()) {
            boxes_.Show(kMissingValues, platform::kWarningCaption, platform::BoxIcon::Warning);
            return;
        }
    }
    const SaveTry tried = TrySave();
    // Written down before anything can go wrong with the box or the clearing.
    record_->SaveTried(shown_, tried.result);
    if (tried.result != SaveResult::Saved) {
        // The fields are kept: the entry may exist nowhere else.
        boxes_.Show(tried.warning, platform::kWarningCaption, platform::BoxIcon::Warning);
        return;
    }
    ClearAll();
    view_.FocusField(fields::Field::CallHRD);
}

bool EntryPanel::EntryHeld() {
    bool held = true;
    for (fields::Field field : kTabOrder) {
        if (NeedsCatchUp(FieldLight(field))) Push(field, view_.FieldText(field));
        held = held && HeldForSave(FieldLight(field), view_.FieldText(field).empty());
    }
    return held;
}

EntryPanel::SaveTry EntryPanel::TrySave() {
    // Pressing on what the logger does not hold would save another entry than the one shown. With
    // no new-QSO window at all, saying so tells the listener what to mend.
    if (!EntryHeld()) {
        const bool noNewQso = bridge_.FindNewQsoWindow() == platform::kNoWindow;
        return {SaveResult::NotSaved, noNewQso ? kNewQsoWindowMissing : kEntryNotHeld};
    }
    switch (bridge_.PressLoggerSave()) {
        case logger::SaveOutcome::Pressed: break;
        case logger::SaveOutcome::NoAnswer: return {SaveResult::MayHaveBeenSaved, kSaveMayHaveSaved};
        case logger::SaveOutcome::Silent: return {SaveResult::NotSaved, kEntryNotHeld};
        case logger::SaveOutcome::NoToolbar: return {SaveResult::NotSaved, kNewQsoWindowMissing};
    }
    return {SaveResult::Saved, {}};
}

void EntryPanel::TabKey(std::optional<fields::Field> focused, bool backwards) {
    std::size_t next = 0;
    if (focused) {
        const auto at = static_cast<std::size_t>(std::find(kTabOrder.begin(), kTabOrder.end(), *focused) - kTabOrder.begin());
        next = (at + (backwards ? kTabOrder.size() - 1 : 1)) % kTabOrder.size();
    }
    view_.FocusField(kTabOrder[next]);
}

void EntryPanel::ClearAll() {
    for (fields::Field field : kClearOrder) ClearField(field);
}

void EntryPanel::Push(fields::Field field, std::u16string_view text) {
    SetLight(field, LightAfterPush(bridge_.Push(field, text)));
    // Every change of a field is pushed with its whole text, so this copy follows the fields without
    // asking the window for the other three on every keystroke.
    shown_[static_cast<std::size_t>(field)] = text;
    record_->EntryChanged(field, shown_);
}

void EntryPanel::RestoreEntry(const EntryTexts& texts) {
    for (fields::Field field : kTabOrder) {
        view_.SetFieldText(field, texts[static_cast<std::size_t>(field)]);
        shown_[static_cast<std::size_t>(field)] = view_.FieldText(field);
        SetLight(field, Light::InDoubt);
    }
}

void EntryPanel::SetLight(fields::Field field, Light light) {
    Light& shown = lights_[static_cast<std::size_t>(field)];
    // Most pushes leave the light as it was: the window is asked for nothing then.
    if (shown == light) return;
    shown = light;
    view_.ShowFieldLight(field, light, MarkOf(light));
}

void EntryPanel::LoggerWindowGone(logger::LoggerWindow window) {
    for (fields::Field field : kTabOrder) {
        if (WindowOf(field) != window) continue;
        catchingUp_[static_cast<std::size_t>(field)] = false;
        SetLight(field, LightAfterWindowGone(FieldLight(field)));
    }
}

void EntryPanel::LoggerWindowBack(logger::LoggerWindow window) {
    for (fields::Field field : kTabOrder) {
        if (WindowOf(field) == window) catchingUp_[static_cast<std::size_t>(field)] = NeedsCatchUp(FieldLight(field));
    }
    CatchUp(window);
}

void EntryPanel::LoggerWindowSettling(logger::LoggerWindow window) { CatchUp(window); }

void EntryPanel::CatchUp(logger::LoggerWindow window) {
    for (fields::Field field : kTabOrder) {
        bool& catchingUp = catchingUp_[static_cast<std::size_t>(field)];
        if (WindowOf(field) != window || !catchingUp) continue;
        if (FieldLight(field) != Light::Delivered) Push(field, view_.FieldText(field));
        // A field in doubt is taken up by the check on every tick; only a missing control is
        // looked for again.
        catchingUp = FieldLight(field) == Light::NotDelivered;
    }
}

void EntryPanel::ConfirmFieldsInDoubt() {
    for (fields::Field field : kTabOrder) {
        if (FieldLight(field) == Light::InDoubt) {
            SetLight(field, LightAfterPush(bridge_.Confirm(field, view_.FieldText(field))));
        }
    }
}

bool EntryPanel::HeardNumberHeld() const {
    const Light light = FieldLight(fields::Field::NR1);
    return light == Light::Delivered || light == Light::NeverPushed;
}

}  // namespace corvane::entry
