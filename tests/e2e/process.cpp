// A program started for one test and ended with it.
#include "process.h"

#include "test_bounds.h"

namespace e2e {

bool Process::Start(const std::wstring& exe, const std::wstring& args, const std::wstring& workDir, int showCommand) {
  End();
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!args.empty()) commandLine += L" " + args;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  if (showCommand >= 0) {
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(showCommand);
  }
  PROCESS_INFORMATION pi{};
  // DETACHED_PROCESS: the child must not hold the driver's output, which ctest reads through a pipe.
  // Suspended until it is in the test's job, so that whatever it starts is in the job too.
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS | CREATE_SUSPENDED,
                      nullptr, workDir.c_str(), &si, &pi)) {
    return false;
  }
  JoinTestJob(pi.hProcess);
  ResumeThread(pi.hThread);
  CloseHandle(pi.hThread);
  handle_ = pi.hProcess;
  id_ = pi.dwProcessId;
  WaitForInputIdle(handle_, 10000);
  return true;
}

bool Process::Adopt(DWORD processId) {
  End();
  handle_ = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!handle_) return false;
  id_ = processId;
  return true;
}

void Process::End() {
  if (!handle_) return;
  if (Running()) TerminateProcess(handle_, 1);
  WaitForSingleObject(handle_, 10000);
  CloseHandle(handle_);
  handle_ = nullptr;
  id_ = 0;
}

bool Process::Running() const {
  return handle_ && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT;
}

}  // namespace e2e
