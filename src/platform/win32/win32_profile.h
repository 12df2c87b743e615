// The profile seam over the Win32 profile-string functions, and the running executable's path.
#pragma once

#include "platform/profile.h"

namespace corvane::win32 {

class Win32Profile : public platform::Profile {
public:
    std::u16string ReadString(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                              std::u16string_view fallback, std::size_t bufferSize) override;
    bool WriteString(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                     std::u16string_view value) override;
    void Flush(std::u16string_view file) override;
};

class Win32ModulePath : public platform::ModulePath {
public:
    std::u16string ExecutablePath(std::size_t bufferSize) override;
};

}  // namespace corvane::win32
