// The QSO entry panel: four fields that follow into the logger on every change, save and clear.
#include "entry/entry_panel.h"

#include <algorithm>
#include <array>

#include "entry/field_light.h"

namespace corvane::entry {

namespace {

constexpr std::array kTabOrder{Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2};
// The order "Clear" empties them in, and with them the logger's controls.
constexpr std::array kClearOrder{Field::CallHRD, Field::CallWKD, Field::NR1, Field::NR2};
// The worked number may be missing; the other three make the entry.
constexpr std::array kRequired{Field::CallHRD, Field::NR1, Field::CallWKD};

}  // namespace

void EntryPanel::SetField(Field field, std::u16string_view text) {
    if (view_.FieldText(field) == text) return;
    view_.SetFieldText(field, text);
    Push(field, view_.FieldText(field));
}

void EntryPanel::ClearField(Field field) {
    view_.SetFieldText(field, u"");
    Push(field, u"");
}

void EntryPanel::FieldChanged(Field field) { Push(field, view_.FieldText(field)); }

void EntryPanel::FieldKeyPress(Field field, char16_t key) {
    if (key == kEnter && (field == Field::CallWKD || field == Field::NR2)) btnSaveQSOClick();
}

void EntryPanel::FormKeyPress(char16_t key) {
    if (key != kEscape) return;
    ClearAll();
    view_.FocusField(Field::CallHRD);
}

void EntryPanel::btnSaveQSOClick() {
    for (Field required : kRequired) {
        if (view_.FieldText(required).empty()) {
            boxes_.Show(kMissingValues, platform::kWarningCaption, platform::BoxIcon::Warning);
            return;
        }
    }
    const logger::SaveOutcome outcome = bridge_.PressLoggerSave();
    switch (outcome) {
        case logger::SaveOutcome::Pressed: record_->SaveTried(Texts(), SaveResult::Saved); break;
        // A press the logger never answered may not have saved: clearing now could lose the entry.
        case logger::SaveOutcome::NoAnswer:
            record_->SaveTried(Texts(), SaveResult::MayHaveBeenSaved);
            boxes_.Show(kSaveNotAnswered, platform::kWarningCaption, platform::BoxIcon::Warning);
            return;
        // Nothing was pressed (no logger, or its new-QSO window closed): the entry exists only here.
        case logger::SaveOutcome::NoToolbar:
            record_->SaveTried(Texts(), SaveResult::NotSaved);
            boxes_.Show(kNewQsoWindowMissing, platform::kWarningCaption, platform::BoxIcon::Warning);
            return;
    }
    ClearAll();
    view_.FocusField(Field::CallHRD);
}

void EntryPanel::btnClearClick() { ClearAll(); }

void EntryPanel::TabKey(std::optional<Field> focused, bool backwards) {
    std::size_t next = 0;
    if (focused) {
        const auto at = static_cast<std::size_t>(std::find(kTabOrder.begin(), kTabOrder.end(), *focused) - kTabOrder.begin());
        next = (at + (backwards ? kTabOrder.size() - 1 : 1)) % kTabOrder.size();
    }
    view_.FocusField(kTabOrder[next]);
}

void EntryPanel::ClearAll() {
    for (Field field : kClearOrder) ClearField(field);
}

void EntryPanel::Push(Field field, std::u16string_view text) {
    logger::Delivery delivery = logger::Delivery::NotDelivered;
    switch (field) {
        case Field::CallHRD: delivery = bridge_.PushHeardCall(text); break;
        case Field::NR1: delivery = bridge_.PushHeardNumber(text); break;
        case Field::CallWKD: delivery = bridge_.PushWorkedCall(text); break;
        case Field::NR2: delivery = bridge_.PushWorkedNumber(text); break;
    }
    SetLight(field, LightAfterPush(delivery));
    record_->EntryChanged(Texts());
}

EntryTexts EntryPanel::Texts() {
    EntryTexts texts;
    for (Field field : kTabOrder) texts[static_cast<std::size_t>(field)] = view_.FieldText(field);
    return texts;
}

void EntryPanel::RestoreEntry(const EntryTexts& texts) {
    for (Field field : kTabOrder) {
        view_.SetFieldText(field, texts[static_cast<std::size_t>(field)]);
        SetLight(field, Light::NoAnswer);
    }
}

void EntryPanel::SetLight(Field field, Light light) {
    Light& shown = lights_[static_cast<std::size_t>(field)];
    // Most pushes leave the light as it was: the window is asked for nothing then.
    if (shown == light) return;
    shown = light;
    view_.ShowFieldLight(field, light);
}

void EntryPanel::LoggerWindowGone(logger::LoggerWindow window) {
    for (Field field : kTabOrder) {
        if (WindowOf(field) != window) continue;
        catchingUp_[static_cast<std::size_t>(field)] = false;
        SetLight(field, LightAfterWindowGone(FieldLight(field)));
    }
}

void EntryPanel::LoggerWindowBack(logger::LoggerWindow window) {
    for (Field field : kTabOrder) {
        if (WindowOf(field) == window) catchingUp_[static_cast<std::size_t>(field)] = NeedsCatchUp(FieldLight(field));
    }
    CatchUp(window);
}

void EntryPanel::LoggerWindowSettling(logger::LoggerWindow window) { CatchUp(window); }

void EntryPanel::CatchUp(logger::LoggerWindow window) {
    for (Field field : kTabOrder) {
        bool& catchingUp = catchingUp_[static_cast<std::size_t>(field)];
        if (WindowOf(field) != window || !catchingUp) continue;
        if (FieldLight(field) != Light::Delivered) Push(field, view_.FieldText(field));
        catchingUp = FieldLight(field) != Light::Delivered;
        // A window too busy to answer one push would make each of the others wait as long: the
        // rest waits for the next tick.
        if (FieldLight(field) == Light::NoAnswer) return;
    }
}

}  // namespace corvane::entry
