// Corvane started from its own copy in a fresh folder, so that each test begins with no settings file.
#pragma once

#include <windows.h>

#include <string>

#include "process.h"
#include "temp_folder.h"

namespace e2e {

class CorvaneApp {
 public:
  // Copies corvane.exe into the fresh folder, starts it there and waits for its main window and fields.
  // On failure, Problem() says which step failed.
  bool Start();
  const std::string& Problem() const { return problem_; }
  void End() { process_.End(); }

  HWND Main() const { return main_; }
  // A control of the main window by its ID (the fields sit inside group boxes, so any depth).
  HWND Control(int controlId) const;
  std::wstring Text(int controlId) const;
  // The control of the main window that has the keyboard focus.
  HWND Focus() const;
  DWORD ProcessId() const { return process_.Id(); }
  bool Running() const { return process_.Running(); }

 private:
  TempFolder folder_;  // outlives the process: declared first, destroyed last
  Process process_;
  HWND main_ = nullptr;
  std::string problem_;
};

}  // namespace e2e
