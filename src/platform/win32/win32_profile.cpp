// Win32 profile-string calls and GetModuleFileNameW behind the platform seam.
#include "platform/win32/win32_profile.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/wide.h"

namespace corvane::win32 {
namespace {

// The profile functions take NUL-terminated text, which string_views need not be.
std::u16string Terminated(std::u16string_view text) { return std::u16string(text); }

DWORD BufferUnits(std::size_t bufferSize) { return static_cast<DWORD>(bufferSize); }

}  // namespace

std::u16string Win32Profile::ReadString(std::u16string_view file, std::u16string_view section,
                                        std::u16string_view key, std::u16string_view fallback,
                                        std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    const std::u16string fileZ = Terminated(file);
    const std::u16string sectionZ = Terminated(section);
    const std::u16string keyZ = Terminated(key);
    const std::u16string fallbackZ = Terminated(fallback);
    std::vector<wchar_t> buffer(bufferSize, L'\0');
    const DWORD copied = GetPrivateProfileStringW(Wide(sectionZ), Wide(keyZ), Wide(fallbackZ),
                                                  buffer.data(), BufferUnits(bufferSize), Wide(fileZ));
    const std::size_t length = std::min<std::size_t>(copied, bufferSize - 1);
    return FromWide(std::wstring_view(buffer.data(), length));
}

bool Win32Profile::WriteString(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                               std::u16string_view value) {
    const std::u16string fileZ = Terminated(file);
    const std::u16string sectionZ = Terminated(section);
    const std::u16string keyZ = Terminated(key);
    const std::u16string valueZ = Terminated(value);
    return WritePrivateProfileStringW(Wide(sectionZ), Wide(keyZ), Wide(valueZ), Wide(fileZ)) != FALSE;
}

void Win32Profile::Flush(std::u16string_view file) {
    const std::u16string fileZ = Terminated(file);
    // All-null arguments make the system write out its cached copy of the file.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, Wide(fileZ));
}

std::u16string Win32ModulePath::ExecutablePath(std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    std::vector<wchar_t> buffer(bufferSize, L'\0');
    const DWORD copied = GetModuleFileNameW(nullptr, buffer.data(), BufferUnits(bufferSize));
    // A cut-off path may come back without its terminator on older systems; never return more than fits.
    const std::size_t length =
        std::min<std::size_t>({static_cast<std::size_t>(copied), bufferSize - 1, wcsnlen(buffer.data(), bufferSize)});
    return FromWide(std::wstring_view(buffer.data(), length));
}

}  // namespace corvane::win32
