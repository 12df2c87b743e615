// Conversions between the core's char16_t text and Win32's wchar_t (both UTF-16 on Windows).
#pragma once

#include <string>
#include <string_view>

namespace corvane::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide text is UTF-16");

inline std::wstring ToWide(std::u16string_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

inline std::u16string FromWide(std::wstring_view text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// The same units as Win32 reads them, for a call given a length too, or a std::u16string's own
// (terminated) text; no copy is made.
inline const wchar_t* Wide(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

}  // namespace corvane::win32
