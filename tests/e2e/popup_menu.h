// Popup menus and the RX pane as a user meets them: where a text shows, which menu is open, a choice.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "wait.h"

namespace e2e {

// The process's popup menu that is open now (waits for it), or null.
HWND WaitForPopupMenu(DWORD processId, std::chrono::milliseconds deadline = kDeadline);
// Chooses the open menu's n-th command (1 for the first; separators do not count) from the keyboard,
// and waits until the menu has closed.
bool ChooseFromMenu(HWND menu, int command);
// A screen point on the middle of the first occurrence of `text` in an edit-like pane, or {0, 0}.
POINT PointOfText(HWND pane, const std::wstring& text);

}  // namespace e2e
