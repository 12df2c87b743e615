// Where the programs under test are, as given on the driver's command line.
#include "test_paths.h"

#include <windows.h>

namespace e2e {

TestPaths& Paths() {
  static TestPaths paths;
  return paths;
}

std::wstring ToWindowsPath(const std::string& path) {
  std::wstring wide(path.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                    wide.data(), static_cast<int>(wide.size()));
  wide.resize(n > 0 ? static_cast<size_t>(n) : 0);
  if (!wide.empty() && wide.front() == L'/') wide = L"Z:" + wide;
  for (auto& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

}  // namespace e2e
