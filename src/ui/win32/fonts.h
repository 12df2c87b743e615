// The fonts of Corvane's windows, made once for each size and owned here for the life of the process.
#pragma once

#include <windows.h>

#include "ui/layout.h"

namespace corvane::ui::win32 {

// Tahoma with the character height the font has at 96 DPI, scaled to the DPI. The same font is
// handed to every caller.
HFONT Tahoma(Font font, int dpi);
// Tahoma with a character height in pixels as it is drawn.
HFONT TahomaPixels(int pixels, bool bold = false);

}  // namespace corvane::ui::win32
