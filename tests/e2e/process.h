// A program started for one test and ended with it.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { End(); }

  // Starts exe with the given arguments in workDir, inside the running test's job; false if the
  // system refused. A show command, when given, is passed as a shell or shortcut passes it.
  bool Start(const std::wstring& exe, const std::wstring& args, const std::wstring& workDir, int showCommand = -1);
  // Takes charge of a program that another program started, so that the test ends it too.
  bool Adopt(DWORD processId);
  // Terminates the program (if still running) and waits until it is gone.
  void End();

  bool Running() const;
  DWORD Id() const { return id_; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
};

}  // namespace e2e
