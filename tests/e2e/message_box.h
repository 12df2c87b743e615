// Message boxes of a program under test: finding one by its title, reading it, answering it.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// A visible message box ("#32770") of the process with exactly this title, or null.
HWND FindMessageBox(DWORD processId, const wchar_t* title);
// Waits, with the usual deadline, for a visible message box of the process with the title.
HWND WaitForMessageBox(DWORD processId, const wchar_t* title);
// The box's message: the text of its static controls, icons (which have none) skipped.
std::wstring MessageBoxText(HWND box);
// Clicks the box's button (OK by default) once the box is ready for it; true when the box has closed.
bool PressButton(HWND box, int buttonId);
inline bool PressOk(HWND box) { return PressButton(box, IDOK); }
// Answers the box from the keyboard, as a listener with both hands on it does.
bool PressEnterOn(HWND box);

// Which standard icon a message box shows, recognised by comparing its pixels with the system icons.
enum class BoxIcon { None, Error, Warning, Information, Question, Unrecognised };
BoxIcon IconOf(HWND box);
const char* IconName(BoxIcon icon);

}  // namespace e2e
