// Reading the settings file Corvane wrote, as the profile functions and as raw text.
#include "ini_file.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace e2e {

std::wstring IniValue(const std::wstring& iniPath, const wchar_t* section, const wchar_t* key) {
  wchar_t value[2048] = {};
  GetPrivateProfileStringW(section, key, kMissing.c_str(), value, 2048, iniPath.c_str());
  return value;
}

std::vector<std::wstring> IniSections(const std::wstring& iniPath) {
  std::ifstream in(std::filesystem::path(iniPath), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::wstring text;
  // The profile functions may keep a file in UTF-16 (with its byte-order mark) or in ANSI.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
  } else {
    for (char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  std::vector<std::wstring> sections;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(L" \t");
    const size_t close = line.find(L']');
    if (first != std::wstring::npos && line[first] == L'[' && close != std::wstring::npos) {
      sections.push_back(line.substr(first + 1, close - first - 1));
    }
    start = end + 1;
  }
  return sections;
}

}  // namespace e2e
