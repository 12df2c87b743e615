// The settings file "corvane.ini" beside the executable: value encodings and the six accesses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/profile.h"

namespace corvane::app {

// The executable's folder with its trailing separator (cut after the last '\' or ':').
std::u16string AppDir(platform::ModulePath& module);
// AppDir + "corvane.ini".
std::u16string SettingsFilePath(platform::ModulePath& module);

// The integer encoding as read: "0x" hex (longer than 2), else decimal with leading blanks, a sign
// and "$" hex; anything that is no signed 32-bit integer gives nothing.
std::optional<std::int32_t> ParseSettingsInteger(std::u16string_view text);

// The settings-file object of one access: opened on a path, released (flushed) when destroyed.
// A refused write throws AppError("Unable to write to <path>").
class IniFile {
public:
    IniFile(platform::Profile& profile, std::u16string path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    std::int32_t ReadInteger(std::u16string_view section, std::u16string_view key, std::int32_t fallback);
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool fallback);
    std::u16string ReadString(std::u16string_view section, std::u16string_view key, std::u16string_view fallback);
    void WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value);
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value);
    void WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value);

private:
    platform::Profile& profile_;
    std::u16string path_;
};

// Every value the settings file holds, named by what it belongs to.
enum class Setting { MainTop, MainLeft, MainHide, MrpPath, SkimmerPath, SettingsTop, SettingsLeft, RxTop, RxLeft };
using SettingValue = std::variant<std::int32_t, bool, std::u16string>;

// The window (or program state) an access reads into or writes from.
class SettingsHolder {
public:
    virtual ~SettingsHolder() = default;
    // A value read is applied at once, before the next key is read.
    virtual void Apply(Setting setting, const SettingValue& value) = 0;
    virtual SettingValue Current(Setting setting) = 0;
};

enum class SettingsAccess { MainCreated, MainClosed, SettingsCreated, SettingsClosed, RxCreated, RxClosed };

// Runs one access: AppDir, open, its keys in their fixed order, release. Closing accesses throw
// AppError at the first refused write, leaving the later keys unwritten.
void RunSettingsAccess(SettingsAccess access, SettingsHolder& holder, platform::Profile& profile,
                       platform::ModulePath& module);

}  // namespace corvane::app
