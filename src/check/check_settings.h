// Where the check keeps its settings in corvane.ini: the check file beside the other paths, and the
// check window's position as the RX window keeps its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::check {

struct CheckSettingKey {
    std::u16string_view section;
    std::u16string_view key;
};

// A string, empty when missing: no check file. Read when the settings window is created, written
// when it is closed, after "CWSkimmer", as the other two paths are.
inline constexpr CheckSettingKey kCheckFileKey{u"Settings", u"CheckFile"};

// Integers, 100 when missing or unreadable; read in this order when the check window is created,
// written in this order when it is closed (its close only hides it).
inline constexpr CheckSettingKey kCheckWindowTop{u"CheckWindow", u"Top"};
inline constexpr CheckSettingKey kCheckWindowLeft{u"CheckWindow", u"Left"};
inline constexpr std::int32_t kCheckWindowDefaultEdge = 100;

}  // namespace corvane::check
