// A window's stored position: applied when its settings are read, reported when they are written.
#pragma once

#include <optional>

#include "app/settings_file.h"
#include "ui/window_position.h"

namespace corvane::app {

class PositionSettings {
public:
    PositionSettings(ui::PlacedWindow& window, Setting top, Setting left) : window_(window), top_(top), left_(left) {}

    // True when the setting is this window's top or left edge; the window moves at once.
    bool Apply(Setting setting, const SettingValue& value);
    std::optional<SettingValue> Current(Setting setting) const;

private:
    ui::PlacedWindow& window_;
    Setting top_, left_;
};

}  // namespace corvane::app
