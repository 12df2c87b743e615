// The settings file "corvane.ini" beside the executable: where it is, and its value encodings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace corvane::app
