// A window's stored values, as its creation reads them and its close writes them: the rows of the
// settings table that name the window, each taken to or from where it lives.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "app/settings_table.h"
#include "platform/profile.h"
#include "ui/window_position.h"

namespace corvane::app {

// An integer for Encoding::Integer, a bool for Boolean, a string for String.
using SettingValue = std::variant<std::int32_t, bool, std::u16string>;

// What a window holds of its keys besides its position: its controls' states and texts, and for
// the main window the paths its Start actions launch.
class FormControls {
public:
    virtual ~FormControls() = default;
    // A value read is set at once, before the next key is read.
    virtual void SetControlValue(SettingPlace place, const SettingValue& value) = 0;
    virtual SettingValue ControlValue(SettingPlace place) = 0;
};

// A row naming a place its window does not hold is a fault of the table, raised as std::logic_error.
[[noreturn]] void ThrowNotHeld(SettingPlace place);

// One window's keys over the settings file; nothing of the file is kept between two accesses.
class FormSettings : public ui::WindowSettings {
public:
    // `controls` may be left out by a window whose keys are its position alone.
    FormSettings(platform::Profile& profile, platform::ModulePath& module, SettingsForm form,
                 FormControls* controls = nullptr)
        : profile_(profile), module_(module), form_(form), controls_(controls) {}

    // The window's creation: its keys read, each applied before the next is read.
    void FormCreate(ui::PlacedWindow& window) override;
    // The window's close: its kept keys written. A refused write raises AppError, the later keys
    // left unwritten.
    void FormClose(ui::PlacedWindow& window) override;

private:
    void Apply(const SettingRow& row, const SettingValue& value, ui::PlacedWindow& window);
    SettingValue Current(const SettingRow& row, const ui::PlacedWindow& window);
    FormControls& Controls(SettingPlace place);

    platform::Profile& profile_;
    platform::ModulePath& module_;
    SettingsForm form_;
    FormControls* controls_;
};

}  // namespace corvane::app
