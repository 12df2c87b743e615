// The stand-in's own window: saved QSOs, toolbar message log, contest-window status and buttons.
#pragma once

#include <windows.h>

#include <string>

namespace standin_logger {

HWND CreateControlWindow();
void AppendSavedQso(const std::wstring& line);
void AppendToolbarLog(const std::wstring& line);

LRESULT CALLBACK ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace standin_logger
