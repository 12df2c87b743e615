// The "TfmContestNew" window: heard callsign, heard number and worked number, deep inside panels.
#pragma once

#include <windows.h>

namespace standin_logger {

// Creates the window with empty controls unless it is already open.
void OpenContestWindow();
void CloseContestWindow();
// nullptr once the window has been destroyed.
HWND ContestWindow();

LRESULT CALLBACK ContestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace standin_logger
