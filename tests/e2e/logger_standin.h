// The stand-in logger, started for one test: its target controls and what it recorded.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "process.h"

namespace e2e {

class LoggerStandIn {
 public:
  // Starts QuorlogStandIn.exe and waits until its contest, new-QSO and control windows exist.
  bool Start(const std::wstring& args = L"");
  void End() { process_.End(); }
  DWORD ProcessId() const { return process_.Id(); }

  // The stand-in's top-level window of this class (contest, new-QSO or its own control window).
  HWND TopWindow(const wchar_t* windowClass) const;
  // A control of the stand-in's own control window (its buttons, lists and status label).
  HWND ControlWindowItem(int controlId) const;
  // A target control (heard call 1001 ... save toolbar 1006) in whichever logger window holds it.
  HWND Target(int controlId) const;
  std::wstring TargetText(int controlId) const;
  // One entry per saved QSO, as the stand-in lists them.
  std::vector<std::wstring> SavedQsos() const;
  // One entry per button message that reached a toolbar.
  std::vector<std::wstring> ToolbarLog() const;
  std::wstring ToolbarLogText() const;
  std::wstring ContestStatus() const;
  // Decoys (the controls around the targets) whose text differs from what they showed at start,
  // for catching a write that took a wrong path: "<id>: <text>" each.
  std::vector<std::wstring> ChangedDecoys() const;
  // Puts a text into a target control, as the logger's own user would.
  void SetTargetText(int controlId, const std::wstring& text) const;
  // Closes the new-QSO window as its user does (the window's close box) and waits until it is gone.
  bool CloseNewQso() const;
  // The stand-in's "Reopen new-QSO window": waits until a window other than the one open before
  // (if any) is up with its targets, empty.
  bool ReopenNewQso() const;

 private:
  std::wstring ControlText(int controlId) const;
  std::map<int, std::wstring> DecoyTexts() const;

  Process process_;
  std::map<int, std::wstring> decoysAtStart_;
};

}  // namespace e2e
