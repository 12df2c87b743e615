// A window's stored position: applied when its settings are read, reported when they are written.
#include "app/position_settings.h"

namespace corvane::app {

bool PositionSettings::Apply(Setting setting, const SettingValue& value) {
    if (setting != top_ && setting != left_) return false;
    ui::TopLeft at = window_.RestoredTopLeft();
    (setting == top_ ? at.top : at.left) = std::get<std::int32_t>(value);
    window_.MoveTopLeft(at);
    return true;
}

std::optional<SettingValue> PositionSettings::Current(Setting setting) const {
    if (setting != top_ && setting != left_) return std::nullopt;
    const ui::TopLeft at = window_.RestoredTopLeft();
    return setting == top_ ? at.top : at.left;
}

}  // namespace corvane::app
