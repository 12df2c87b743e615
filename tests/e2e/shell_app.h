// Corvane started from a folder the test prepares first (a settings file, or a folder in its place).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "corvane_app.h"

namespace e2e {

// Corvane with the files a test puts beside it before start: a settings file, or a folder in its place.
class ShellCorvane : public CorvaneApp {
 public:
  std::wstring IniPath() const { return Folder() + L"\\corvane.ini"; }
  // The settings file exactly as given (ASCII), so that encodings like "0x20" reach Corvane untouched.
  bool WriteIni(const std::string& text) const;
  // A folder named like the settings file: writes to it fail even for root.
  bool MakeIniAFolder() const;
  // Copies a file into the folder under another name; gives the copy's path, or empty.
  std::wstring CopyInAs(const std::wstring& file, const std::wstring& name) const;
};

// The window's outer top-left corner in screen coordinates.
POINT TopLeftOf(HWND window);

// A value of the settings file as the profile functions read it, or "<missing>".
std::wstring IniValue(const std::wstring& iniPath, const wchar_t* section, const wchar_t* key);
// The section names the file holds, in file order (read raw, not through the profile functions).
std::vector<std::wstring> IniSections(const std::wstring& iniPath);
inline const std::wstring kMissing = L"<missing>";

// Which standard icon a message box shows, recognised by comparing its pixels with the system icons.
enum class BoxIcon { None, Error, Warning, Information, Question, Unrecognised };
BoxIcon IconOf(HWND box);
const char* IconName(BoxIcon icon);

// Waits, with the usual deadline, for a visible message box of the process with the title.
HWND WaitForMessageBox(DWORD processId, const wchar_t* title);

std::string Printable(const std::wstring& text);

}  // namespace e2e
