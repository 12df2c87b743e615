// The settings window's keys, and the check file among them handed on each time they are read or written.
#pragma once

#include <string>

#include "app/form_settings.h"

namespace corvane::app {

// Who takes the check file the settings window holds: the check is no program launched, so a path
// chosen works from the settings window's close on, not from the next start.
class CheckFileUser {
public:
    virtual ~CheckFileUser() = default;
    // Empty: no check file.
    virtual void UseCheckFile(std::u16string path) = 0;
};

class SettingsWindowSettings : public ui::WindowSettings {
public:
    // `fields` is the settings window's: its three path fields.
    SettingsWindowSettings(platform::Profile& profile, platform::ModulePath& module, FormControls& fields,
                           CheckFileUser& check)
        : settings_(profile, module, SettingsForm::Settings, &fields), fields_(fields), check_(check) {}

    // At start-up: the keys read, then the check file shown handed on.
    void FormCreate(ui::PlacedWindow& window) override;
    // The keys written, then the check file handed on. A refused write raises AppError, and the
    // check keeps the file it had, as the window stays open.
    void FormClose(ui::PlacedWindow& window) override;

private:
    void HandOn();

    FormSettings settings_;
    FormControls& fields_;
    CheckFileUser& check_;
};

}  // namespace corvane::app
