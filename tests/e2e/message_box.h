// Message boxes of a program under test: finding one by its title, reading it, answering it.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// A visible message box ("#32770") of the process with exactly this title, or null.
HWND FindMessageBox(DWORD processId, const wchar_t* title);
// The box's message: the text of its static controls, icons (which have none) skipped.
std::wstring MessageBoxText(HWND box);
// Clicks the box's OK button once the box is ready for it; true when the box has closed.
bool PressOk(HWND box);

}  // namespace e2e
