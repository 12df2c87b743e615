// A fresh temporary folder for one test, removed afterwards.
#include "temp_folder.h"

#include <windows.h>

#include <filesystem>

namespace e2e {

// Builds a folder name from the process id and a counter, so that drivers running side by side and
// tests within one driver do not share a folder.
TempFolder::TempFolder() {
  static int counter = 0;
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  path_ = std::wstring(base) + L"corvane-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter);
  std::error_code ignored;
  // Process ids come round again, so a folder left by an earlier run could bear this name; its
  // contents must go first.
  std::filesystem::remove_all(path_, ignored);
  std::filesystem::create_directories(path_, ignored);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::wstring TempFolder::CopyIn(const std::wstring& file) const {
  const std::wstring target = path_ + L"\\" + std::filesystem::path(file).filename().wstring();
  return CopyFileW(file.c_str(), target.c_str(), FALSE) ? target : std::wstring();
}

}  // namespace e2e
