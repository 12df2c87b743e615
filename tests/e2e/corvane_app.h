// Corvane started from its own copy in a fresh folder that a test may prepare first (a settings file).
#pragma once

#include <windows.h>

#include <string>

#include "process.h"
#include "temp_folder.h"

namespace e2e {

class CorvaneApp {
 public:
  // Copies corvane.exe into the fresh folder; a test may put files beside it before Start.
  CorvaneApp();

  // Starts Corvane there and waits for its main window (visible) with its fields, and for its
  // settings, RX and Check windows (in any state). On failure, Problem() says which step failed. A show
  // command, when given, is the one a shortcut would start it with.
  bool Start(int showCommand = -1);
  const std::string& Problem() const { return problem_; }
  void End() { process_.End(); }
  bool Running() const { return process_.Running(); }
  DWORD ProcessId() const { return process_.Id(); }
  // With every right on the process, its memory included.
  HANDLE Handle() const { return process_.Handle(); }
  // Waits, with a generous deadline, until the process has ended by itself.
  bool WaitForExit(DWORD milliseconds = 10000) const;

  const std::wstring& Folder() const { return folder_.Path(); }
  std::wstring IniPath() const { return Folder() + L"\\corvane.ini"; }
  // The settings file exactly as given (ASCII), so that encodings like "0x20" reach Corvane untouched.
  bool WriteIni(const std::string& text) const;
  // A folder named like the settings file: writes to it fail even for root.
  bool MakeIniAFolder() const;
  // Copies a file into the folder under another name; gives the copy's path, or empty.
  std::wstring CopyInAs(const std::wstring& file, const std::wstring& name) const;
  HWND Main() const { return main_; }
  HWND Settings() const { return settings_; }
  HWND Rx() const { return rx_; }
  HWND Check() const { return check_; }
  // A control of the main window by its ID (the fields sit inside group boxes, so any depth).
  HWND Control(int controlId) const;
  HWND SettingsControl(int controlId) const;
  std::wstring Text(int controlId) const;
  // The control of the main window that has the keyboard focus.
  HWND Focus() const;

  // Posted rather than sent: a close that ends in a message box would otherwise block the test.
  void PostClose(HWND window) const { PostMessageW(window, WM_CLOSE, 0, 0); }
  void PostMenu(int commandId) const { PostMessageW(main_, WM_COMMAND, MAKEWPARAM(commandId, 0), 0); }

 private:
  TempFolder folder_;  // outlives the process: declared first, destroyed last
  std::wstring exe_;
  Process process_;
  HWND main_ = nullptr;
  HWND settings_ = nullptr;
  HWND rx_ = nullptr;
  HWND check_ = nullptr;
  std::string problem_;
};

}  // namespace e2e
