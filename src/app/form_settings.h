// The three windows' stored values: what their creation and close read and write, and what each
// key binds to (the window's position or one of its controls), from one table.
#pragma once

#include "app/settings_file.h"
#include "platform/profile.h"
#include "ui/window_position.h"

namespace corvane::app {

enum class SettingsForm { Main, Settings, Rx };

// The controls a window's keys bind to, by control id: a check box's state, an edit's text. A
// window whose keys are its position alone passes none.
class FormControls {
public:
    virtual ~FormControls() = default;
    // A value read is set at once, before the next key is read.
    virtual void SetControlValue(int control, const SettingValue& value) = 0;
    virtual SettingValue ControlValue(int control) = 0;
};

// The settings file as the windows reach it; nothing of it is kept between two accesses.
class FormSettings {
public:
    FormSettings(platform::Profile& profile, platform::ModulePath& module) : profile_(profile), module_(module) {}

    // The window's creation: its keys read and bound.
    void FormCreate(SettingsForm form, ui::PlacedWindow& window, FormControls* controls = nullptr);
    // The window's close: its keys written. A refused write raises AppError, the later keys left unwritten.
    void FormClose(SettingsForm form, ui::PlacedWindow& window, FormControls* controls = nullptr);

private:
    platform::Profile& profile_;
    platform::ModulePath& module_;
};

// One window's settings, for a window that knows no more of them than ui::WindowSettings.
class SettingsOfForm : public ui::WindowSettings {
public:
    SettingsOfForm(FormSettings& settings, SettingsForm form) : settings_(settings), form_(form) {}
    void FormCreate(ui::PlacedWindow& window) override { settings_.FormCreate(form_, window); }
    void FormClose(ui::PlacedWindow& window) override { settings_.FormClose(form_, window); }

private:
    FormSettings& settings_;
    SettingsForm form_;
};

}  // namespace corvane::app
