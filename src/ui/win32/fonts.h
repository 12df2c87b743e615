// The fonts of Corvane's windows, made once and owned here for the life of the process.
#pragma once

#include <windows.h>

namespace corvane::ui::win32 {

// Tahoma with the given character height in pixels. The same font is handed to every caller.
HFONT Tahoma(int pixels, int weight = FW_NORMAL);

}  // namespace corvane::ui::win32
