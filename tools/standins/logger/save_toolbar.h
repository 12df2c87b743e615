// The "TToolBar" window procedure: logs button messages; the target one saves a QSO on a click on Save.
#pragma once

#include <windows.h>

namespace standin_logger {

LRESULT CALLBACK ToolbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace standin_logger
