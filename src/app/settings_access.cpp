// The settings file's keys and the six accesses as data, and the one routine that runs an access.
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "app/settings_file.h"

namespace corvane::app {
namespace {

enum class ValueType { Integer, Boolean, String };

struct KeyInfo {
    Setting setting;
    std::u16string_view section;
    std::u16string_view key;
    ValueType type;
    std::int32_t defaultNumber;  // integers and Booleans; a string's default is always empty
};

constexpr std::array kKeys{
    KeyInfo{Setting::MainTop, u"Main", u"Top", ValueType::Integer, 100},
    KeyInfo{Setting::MainLeft, u"Main", u"Left", ValueType::Integer, 100},
    KeyInfo{Setting::MainHide, u"Main", u"Hide", ValueType::Boolean, 0},
    KeyInfo{Setting::MrpPath, u"Settings", u"MRP", ValueType::String, 0},
    KeyInfo{Setting::SkimmerPath, u"Settings", u"CWSkimmer", ValueType::String, 0},
    KeyInfo{Setting::SettingsTop, u"Settings", u"Top", ValueType::Integer, 100},
    KeyInfo{Setting::SettingsLeft, u"Settings", u"Left", ValueType::Integer, 100},
    KeyInfo{Setting::RxTop, u"RxWindow", u"Top", ValueType::Integer, 100},
    KeyInfo{Setting::RxLeft, u"RxWindow", u"Left", ValueType::Integer, 100},
};

enum class Direction { Read, Write };

constexpr std::size_t kMostKeysPerAccess = 5;

struct AccessPlan {
    SettingsAccess access;
    Direction direction;
    std::array<Setting, kMostKeysPerAccess> settings;
    std::size_t count;
};

using S = Setting;
constexpr std::array kAccesses{
    AccessPlan{SettingsAccess::MainCreated, Direction::Read,
               {S::MainTop, S::MainLeft, S::MainHide, S::MrpPath, S::SkimmerPath}, 5},
    AccessPlan{SettingsAccess::MainClosed, Direction::Write, {S::MainTop, S::MainLeft, S::MainHide}, 3},
    AccessPlan{SettingsAccess::SettingsCreated, Direction::Read,
               {S::SettingsTop, S::SettingsLeft, S::MrpPath, S::SkimmerPath}, 4},
    AccessPlan{SettingsAccess::SettingsClosed, Direction::Write,
               {S::SettingsTop, S::SettingsLeft, S::MrpPath, S::SkimmerPath}, 4},
    AccessPlan{SettingsAccess::RxCreated, Direction::Read, {S::RxTop, S::RxLeft}, 2},
    AccessPlan{SettingsAccess::RxClosed, Direction::Write, {S::RxTop, S::RxLeft}, 2},
};

template <typename Table, typename Id, typename Member>
const auto& Find(const Table& table, Id id, Member member) {
    for (const auto& row : table) {
        if (row.*member == id) return row;
    }
    // Every enumerator has a row; reaching here means a table lost one.
    return table.front();
}

SettingValue ReadValue(IniFile& file, const KeyInfo& info) {
    switch (info.type) {
        case ValueType::Integer:
            return file.ReadInteger(info.section, info.key, info.defaultNumber);
        case ValueType::Boolean:
            return file.ReadBool(info.section, info.key, info.defaultNumber != 0);
        case ValueType::String:
            break;
    }
    return file.ReadString(info.section, info.key, u"");
}

// A holder handing back a value of the wrong type is a programming fault; std::get reports it.
void WriteValue(IniFile& file, const KeyInfo& info, const SettingValue& value) {
    switch (info.type) {
        case ValueType::Integer:
            file.WriteInteger(info.section, info.key, std::get<std::int32_t>(value));
            return;
        case ValueType::Boolean:
            file.WriteBool(info.section, info.key, std::get<bool>(value));
            return;
        case ValueType::String:
            file.WriteString(info.section, info.key, std::get<std::u16string>(value));
            return;
    }
}

}  // namespace

void RunSettingsAccess(SettingsAccess access, SettingsHolder& holder, platform::Profile& profile,
                       platform::ModulePath& module) {
    const AccessPlan& plan = Find(kAccesses, access, &AccessPlan::access);
    // The path is worked out afresh each time and nothing is kept, so every access sees the file as it is now.
    IniFile file(profile, SettingsFilePath(module));
    for (std::size_t i = 0; i < plan.count; ++i) {
        const KeyInfo& info = Find(kKeys, plan.settings[i], &KeyInfo::setting);
        if (plan.direction == Direction::Read) {
            // Applied before the next read: applying one value may change what the holder does next.
            holder.Apply(info.setting, ReadValue(file, info));
        } else {
            WriteValue(file, info, holder.Current(info.setting));
        }
    }
}

}  // namespace corvane::app
