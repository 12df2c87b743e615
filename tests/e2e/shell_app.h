// Corvane started from a folder the test prepares first (a settings file, or a folder in its place).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "process.h"
#include "temp_folder.h"

namespace e2e {

// CorvaneApp starts from an empty folder; these tests need the settings file in place before start.
class ShellCorvane {
 public:
  ShellCorvane();

  const std::wstring& Folder() const { return folder_.Path(); }
  std::wstring IniPath() const { return folder_.Path() + L"\\corvane.ini"; }
  // The settings file exactly as given (ASCII), so that encodings like "0x20" reach Corvane untouched.
  bool WriteIni(const std::string& text) const;
  // A folder named like the settings file: writes to it fail even for root.
  bool MakeIniAFolder() const;
  // Copies a file into the folder under another name; gives the copy's path, or empty.
  std::wstring CopyInAs(const std::wstring& file, const std::wstring& name) const;

  // Starts Corvane and waits for its main window (visible) and its settings and RX windows (any state).
  bool Start();
  const std::string& Problem() const { return problem_; }
  void End() { process_.End(); }
  bool Running() const { return process_.Running(); }
  DWORD ProcessId() const { return process_.Id(); }
  // Waits, with a generous deadline, until the process has ended by itself.
  bool WaitForExit(DWORD milliseconds = 10000) const;

  HWND Main() const { return main_; }
  HWND Settings() const { return settings_; }
  HWND Rx() const { return rx_; }
  HWND Control(int controlId) const;          // in the main window
  HWND SettingsControl(int controlId) const;  // in the settings window
  std::wstring Text(int controlId) const;

  // Posted rather than sent: a close that ends in a message box would otherwise block the test.
  void PostClose(HWND window) const { PostMessageW(window, WM_CLOSE, 0, 0); }
  void PostMenu(int commandId) const;

 private:
  TempFolder folder_;  // outlives the process: declared first, destroyed last
  Process process_;
  std::wstring exe_;
  HWND main_ = nullptr;
  HWND settings_ = nullptr;
  HWND rx_ = nullptr;
  std::string problem_;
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
