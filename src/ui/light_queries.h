// The questions a test or a tool asks Corvane's windows about their lights, answered without pixels.
#pragma once

namespace corvane::ui {

// Asked of a control with a light frame: the state value it was last given (for an entry field, an
// entry::Light value).
inline constexpr unsigned kQueryFieldLight = 0x8000 + 0x117;  // WM_APP + 0x117
// Asked of the main window with a menu command as wParam: that item's mark, a ui::LightMark value.
inline constexpr unsigned kQueryMenuMark = 0x8000 + 0x118;  // WM_APP + 0x118

}  // namespace corvane::ui
