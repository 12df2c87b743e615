// The DPI functions of Windows 10, looked up as the program runs: on older Windows, where they are
// missing, every window has the system's DPI.
#pragma once

#include <windows.h>

namespace corvane::ui::win32 {

// The DPI the system draws at (the primary monitor's when the program started).
int SystemDpi();
// A window's DPI as the system has it: that of the monitor it stands on.
int WindowDpi(HWND window);
// Whether the system tells each window's own DPI (Windows 10 from 1607); before, WindowDpi is the
// system's and only WM_DPICHANGED tells of another.
bool KnowsWindowDpi();
// GetSystemMetrics as at the DPI.
int MetricForDpi(int index, int dpi);
// The outer size of a window of this style whose client area has the given size, at the DPI.
SIZE WindowSizeForDpi(SIZE client, DWORD style, bool menu, DWORD exStyle, int dpi);

}  // namespace corvane::ui::win32
