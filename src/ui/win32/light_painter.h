// Light marks drawn in the theme's colours, each state its own shape.
#pragma once

#include <windows.h>

#include "ui/light_mark.h"
#include "ui/theme_palette.h"

namespace corvane::ui::win32 {

COLORREF LightColour(const ThemePalette& palette, LightMark mark);
// A small mark centred in `box`: a ring, a half-filled ring, a disc or a cross, sized for the DPI.
void DrawLightMark(HDC dc, const RECT& box, const ThemePalette& palette, LightMark mark, int dpi);

}  // namespace corvane::ui::win32
