// Reading the settings file Corvane wrote, as the profile functions and as raw text.
#pragma once

#include <string>
#include <vector>

namespace e2e {

inline const std::wstring kMissing = L"<missing>";

// A value of the settings file as the profile functions read it, or kMissing.
std::wstring IniValue(const std::wstring& iniPath, const wchar_t* section, const wchar_t* key);
// The section names the file holds, in file order (read raw, not through the profile functions).
std::vector<std::wstring> IniSections(const std::wstring& iniPath);

}  // namespace e2e
