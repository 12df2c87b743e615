// A control's frame drawn as a light: colour and pattern tell its state, without a change of size.
#pragma once

#include <windows.h>

#include "ui/light_mark.h"
#include "ui/light_queries.h"

namespace corvane::ui::win32 {

// A control with a light frame answers kQueryFieldLight.
// The control's own edge (WS_EX_CLIENTEDGE), as wide as its DPI makes it, is drawn over: solid for Disc, dashed for
// Cross, dotted for HalfDisc, in the theme's light colours; None and Ring leave the usual edge.
void AttachLightFrame(HWND control);
void SetLightFrame(HWND control, LightMark mark, int state);

}  // namespace corvane::ui::win32
