// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <string>

namespace e2e {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::wstring& Path() const { return path_; }
  // Copies a file into the folder under its own name; gives the copy's path, or empty on failure.
  std::wstring CopyIn(const std::wstring& file) const;

 private:
  std::wstring path_;
};

}  // namespace e2e
