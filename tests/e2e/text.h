// Text helpers of the driver: lines of a multi-line control, and wide text made printable in reports.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// Lines separated by CRLF (or LF); empty lines, including a trailing one, are dropped.
std::vector<std::wstring> SplitLines(const std::wstring& text);
// ASCII as it is, CR and LF escaped, anything else as '?': for failure messages.
std::string Printable(const std::wstring& text);
std::wstring Upper(std::wstring text);
// The program's UTF-16 constants (class names, captions) as the window system takes them.
inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
// Plain ASCII text (paths, settings lines) as bytes.
std::string Ascii(const std::wstring& text);

}  // namespace e2e
