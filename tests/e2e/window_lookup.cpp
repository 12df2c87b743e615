// Finding other programs' windows and reading their text, as a user's eye would.
#include "window_lookup.h"

namespace e2e {

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  // A null window leaves the buffer zeroed, which makes the returned string empty.
  if (window) GetClassNameW(window, name, 256);
  return name;
}

namespace {

bool BelongsTo(HWND window, DWORD processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Process ID 0 accepts a window of any process.
  return processId == 0 || owner == processId;
}

struct TopSearch {
  const wchar_t* windowClass;
  DWORD processId;
  bool visibleOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTop(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<TopSearch*>(param);
  if (lstrcmpiW(ClassOf(window).c_str(), search.windowClass) == 0 &&
      BelongsTo(window, search.processId) && (!search.visibleOnly || IsWindowVisible(window))) {
    search.found.push_back(window);
  }
  // TRUE keeps the enumeration going, so every match is gathered in the order EnumWindows reports
  // it; FindTopWindow then takes the first.
  return TRUE;
}

struct IdSearch {
  int controlId;
  HWND found;
};

BOOL CALLBACK MatchId(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<IdSearch*>(param);
  if (GetDlgCtrlID(window) == search.controlId) {
    search.found = window;
    // FALSE ends the enumeration, so a later window with the same ID cannot replace the first
    // match.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND FindTopWindow(const wchar_t* windowClass, DWORD processId) {
  TopSearch search{windowClass, processId, false, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.found.empty() ? nullptr : search.found.front();
}

std::vector<HWND> VisibleTopWindows(const wchar_t* windowClass, DWORD processId) {
  TopSearch search{windowClass, processId, true, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindDescendantById(HWND root, int controlId) {
  // EnumChildWindows with a null parent would go through the top-level windows instead of finding
  // nothing.
  if (!root) return nullptr;
  IdSearch search{controlId, nullptr};
  EnumChildWindows(root, MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ReadText(HWND window) {
  if (!window) return {};
  // A text control of another process can grow between the two messages; the second is bounded.
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // The extra character holds the terminating null, which WM_GETTEXT counts in the buffer size but
  // not in its result: for "CQ" the length is 2, the buffer 3 and the text is cut back to 2.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

POINT CharPosition(HWND control, std::size_t index) {
  const auto packed = static_cast<DWORD>(SendMessageW(control, EM_POSFROMCHAR, index, 0));
  // The casts to short keep the sign of a character scrolled out to the left or above: a low word
  // of 0xFFF6 gives x = -10, not 65526.
  return POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

std::vector<std::wstring> ListBoxRows(HWND list) {
  std::vector<std::wstring> rows;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  // A failed LB_GETCOUNT gives -1, so the loop is skipped and the result is empty.
  for (LRESULT row = 0; row < count; ++row) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length < 0) break;  // gone meanwhile
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()))));
    rows.push_back(text);
  }
  return rows;
}

POINT PointOnListRow(HWND list, int row) {
  RECT rect{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // The list answers in its own client coordinates, so a row from (0, 32) to (200, 48) has its
  // middle at (100, 40) before this moves it to the screen.
  ClientToScreen(list, &at);
  return at;
}

HWND FocusedWindowOf(HWND window) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the structure's size is set first.
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

POINT TopLeftOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top};
}

bool Answers(HWND window, DWORD milliseconds) {
  DWORD_PTR ignored = 0;
  // Success is read from the call's own return value, since the reply to WM_NULL may itself be 0;
  // a timeout and a window that is gone both give false.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &ignored) != 0;
}

}  // namespace e2e
