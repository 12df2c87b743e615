// Finding other programs' windows and reading their text, as a user's eye would.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace e2e {

// The first visible-or-hidden top-level window of the class (case-insensitive) that belongs to
// the process (any process when processId is 0).
HWND FindTopWindow(const wchar_t* windowClass, DWORD processId = 0);
// The window's class name; empty for no window.
std::wstring ClassOf(HWND window);
// All visible top-level windows of the class that belong to the process.
std::vector<HWND> VisibleTopWindows(const wchar_t* windowClass, DWORD processId);
// The first descendant (at any depth) with the control ID.
HWND FindDescendantById(HWND root, int controlId);
// The control's text through WM_GETTEXT.
std::wstring ReadText(HWND window);
// Where an edit-like control draws its character at the index, in its client area: EM_POSFROMCHAR's
// packed answer unpacked.
POINT CharPosition(HWND control, std::size_t index);
// A list box's rows, in order, through LB_GETCOUNT and LB_GETTEXT, as a screen reader reads them.
std::vector<std::wstring> ListBoxRows(HWND list);
// The screen point in the middle of a list box's row, from the rectangle the list answers for it.
POINT PointOnListRow(HWND list, int row);
// The window that has the keyboard focus in the thread that owns the given window.
HWND FocusedWindowOf(HWND window);
// The window's outer top-left corner in screen coordinates.
POINT TopLeftOf(HWND window);
// True when the window's thread answers a message within the time: it is not stuck.
bool Answers(HWND window, DWORD milliseconds = 500);

}  // namespace e2e
