// The Windows profile-string functions over one INI file, and where the executable lives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::platform {

class Profile {
public:
    virtual ~Profile() = default;

    // GetPrivateProfileStringW into a buffer of `bufferSize` units (at most bufferSize - 1 come back).
    virtual std::u16string ReadString(std::u16string_view file, std::u16string_view section,
                                      std::u16string_view key, std::u16string_view fallback,
                                      std::size_t bufferSize) = 0;
    // WritePrivateProfileStringW; false when the system refused the write.
    virtual bool WriteString(std::u16string_view file, std::u16string_view section,
                             std::u16string_view key, std::u16string_view value) = 0;
    // WritePrivateProfileStringW with no section, key or value: flush the system's cached copy.
    virtual void Flush(std::u16string_view file) = 0;
};

class ModulePath {
public:
    virtual ~ModulePath() = default;
    // GetModuleFileNameW of the running executable into a buffer of `bufferSize` units.
    virtual std::u16string ExecutablePath(std::size_t bufferSize) = 0;
};

}  // namespace corvane::platform
