// A control's frame drawn as a light: colour and pattern tell its state, without a change of size.
#pragma once

#include <windows.h>

#include "ui/light_mark.h"

namespace corvane::ui::win32 {

// Sent to a control with a light frame: answers the state value last given (for tests and tools
// that read the light without reading pixels).
inline constexpr UINT kQueryLight = WM_APP + 0x117;

// The control's own 2-pixel edge (WS_EX_CLIENTEDGE) is drawn over: solid for Disc, dashed for
// Cross, dotted for HalfDisc, in the theme's light colours; None and Ring leave the usual edge.
void AttachLightFrame(HWND control);
void SetLightFrame(HWND control, LightMark mark, int state);

}  // namespace corvane::ui::win32
