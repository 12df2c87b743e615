// The stand-in logger, started for one test: its target controls and what it recorded.
#include "logger_standin.h"

#include <filesystem>

#include "standin_ids.h"
#include "test_paths.h"
#include "text.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

namespace ids = standin_logger;

// False means the process did not start or its windows did not appear before kStartDeadline; in
// the second case the process is still running and the decoys are recorded all the same.
bool LoggerStandIn::Start(const std::wstring& args) {
  const std::wstring exe = Paths().logger;
  const std::wstring folder = std::filesystem::path(exe).parent_path().wstring();
  // A substring search, so the switch is found anywhere among the arguments.
  if (!process_.Start(exe, args, folder)) return false;
  // Started with its new-QSO window closed, the logger has no toolbar to wait for.
  const bool newQso = args.find(L"/nonewqso") == std::wstring::npos;
  // The toolbar is asked for besides its window, since a window can be found before its controls
  // exist.
  const bool ready = WaitUntil([&] {
    return FindTopWindow(ids::kControlClass, process_.Id()) &&
           FindTopWindow(ids::kContestClass, process_.Id()) &&
           (!newQso || (FindTopWindow(ids::kNewQsoClass, process_.Id()) && Target(ids::kSaveToolbarId)));
  }, kStartDeadline);
  // The baseline for ChangedDecoys, taken after the wait so that it covers windows that have come
  // up.
  decoysAtStart_ = DecoyTexts();
  return ready;
}

HWND LoggerStandIn::TopWindow(const wchar_t* windowClass) const {
  return FindTopWindow(windowClass, process_.Id());
}

HWND LoggerStandIn::ControlWindowItem(int controlId) const {
  return FindDescendantById(TopWindow(ids::kControlClass), controlId);
}

// Looks the windows up afresh on every call, so a control is found again after the new-QSO window
// was closed and reopened under another handle. The contest window is searched first.
HWND LoggerStandIn::Target(int controlId) const {
  for (const wchar_t* top : {ids::kContestClass, ids::kNewQsoClass}) {
    if (HWND found = FindDescendantById(FindTopWindow(top, process_.Id()), controlId)) return found;
  }
  return nullptr;
}

std::wstring LoggerStandIn::TargetText(int controlId) const { return ReadText(Target(controlId)); }

std::vector<std::wstring> LoggerStandIn::SavedQsos() const {
  return SplitLines(ControlText(ids::kSavedQsosListId));
}

std::vector<std::wstring> LoggerStandIn::ToolbarLog() const {
  return SplitLines(ControlText(ids::kToolbarLogId));
}

std::wstring LoggerStandIn::ToolbarLogText() const { return ControlText(ids::kToolbarLogId); }

std::wstring LoggerStandIn::ContestStatus() const { return ControlText(ids::kContestStatusId); }

namespace {

// EnumChildWindows also visits nested children, so decoys at any depth are collected; returning
// TRUE keeps it going. If two controls share an id, the later one's text stays.
BOOL CALLBACK CollectDecoy(HWND window, LPARAM param) {
  const int id = GetDlgCtrlID(window);
  if (id >= ids::kFirstDecoyId) (*reinterpret_cast<std::map<int, std::wstring>*>(param))[id] = ReadText(window);
  return TRUE;
}

}  // namespace

std::map<int, std::wstring> LoggerStandIn::DecoyTexts() const {
  std::map<int, std::wstring> texts;
  for (const wchar_t* top : {ids::kContestClass, ids::kNewQsoClass}) {
    if (HWND window = FindTopWindow(top, process_.Id())) {
      EnumChildWindows(window, CollectDecoy, reinterpret_cast<LPARAM>(&texts));
    }
  }
  return texts;
}

std::vector<std::wstring> LoggerStandIn::ChangedDecoys() const {
  std::vector<std::wstring> changed;
  for (const auto& [id, text] : DecoyTexts()) {
    const auto before = decoysAtStart_.find(id);
    // Only decoys present now are compared: one that went with its closed window is not reported,
    // while one absent at the start is. Decoy 2001 changed to QQ9 would give "2001: QQ9".
    if (before == decoysAtStart_.end() || before->second != text) {
      changed.push_back(std::to_wstring(id) + L": " + text);
    }
  }
  return changed;
}

void LoggerStandIn::SetTargetText(int controlId, const std::wstring& text) const {
  // Sent, not posted: the call returns once the control has handled the text, and the system
  // carries the string into the other process.
  SendMessageW(Target(controlId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool LoggerStandIn::CloseNewQso() const {
  HWND window = TopWindow(ids::kNewQsoClass);
  if (!window) return false;
  // Posted, so the wait below does the waiting; it ends when the handle is destroyed, and a window
  // merely hidden would not satisfy it.
  PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitUntil([&] { return !IsWindow(window); });
}

bool LoggerStandIn::ReopenNewQso() const {
  HWND before = TopWindow(ids::kNewQsoClass);
  HWND button = ControlWindowItem(ids::kReopenNewQsoButtonId);
  DWORD_PTR ignored = 0;
  // Sends the control window the notification a clicked button gives its parent, so neither mouse
  // nor focus is needed. The old handle was read first, to tell the new window from it; it is null
  // if none was open.
  if (!button || !SendMessageTimeoutW(TopWindow(ids::kControlClass), WM_COMMAND,
                                      MAKEWPARAM(ids::kReopenNewQsoButtonId, BN_CLICKED),
                                      reinterpret_cast<LPARAM>(button), SMTO_NORMAL, 5000, &ignored)) {
    return false;
  }
  return WaitUntil([&] {
    HWND now = TopWindow(ids::kNewQsoClass);
    return now && now != before && IsWindowVisible(now) && Target(ids::kSaveToolbarId);
  });
}

std::wstring LoggerStandIn::ControlText(int controlId) const {
  return ReadText(ControlWindowItem(controlId));
}

}  // namespace e2e
