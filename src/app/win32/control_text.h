// Small helpers shared by Corvane's windows: their font and reading a control's text.
#pragma once

#include <windows.h>

#include <string>

namespace corvane::win32 {

// Tahoma with the given character height in pixels.
HFONT CreateTahoma(int pixels, int weight = FW_NORMAL);
std::u16string WindowText(HWND control);

}  // namespace corvane::win32
