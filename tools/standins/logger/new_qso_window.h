// The "TfmEditNewQso" window: worked-callsign memo and edit, and the save toolbar.
#pragma once

#include <windows.h>

namespace standin_logger {

// altLayout: the first TPanel has no TPanel child, so the worked-call container is the second TPanel.
// Kept for every later opening, as the logger keeps its own layout.
void SetNewQsoLayout(bool altLayout);
// Creates the window with empty controls unless it is already open.
void OpenNewQsoWindow();
void CloseNewQsoWindow();

LRESULT CALLBACK NewQsoWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace standin_logger
