// The settings window's keys, and the check file among them handed on each time they are read or written.
#include "app/settings_window_settings.h"

namespace corvane::app {

void SettingsWindowSettings::FormCreate(ui::PlacedWindow& window) {
    settings_.FormCreate(window);
    HandOn();
}

void SettingsWindowSettings::FormClose(ui::PlacedWindow& window) {
    settings_.FormClose(window);
    HandOn();
}

void SettingsWindowSettings::HandOn() {
    check_.UseCheckFile(std::get<std::u16string>(fields_.ControlValue(SettingPlace::EdPathCheckFile)));
}

}  // namespace corvane::app
