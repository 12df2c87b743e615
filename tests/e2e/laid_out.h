// Corvane's windows as they stand at a DPI, read from the real windows: each control's place and the
// fonts by what they draw.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/layout.h"

namespace e2e {

// Each control of the layout whose place in its parent differs from the layout's 96-DPI box scaled by
// MulDiv to the DPI, as a line of text; a check box may have widened within its span.
std::vector<std::string> LayoutDifferences(HWND window, const corvane::ui::WindowLayout& layout, int dpi);

// Widths and heights of Tahoma at a character height in pixels, as this process draws it.
int TahomaWidth(const std::wstring& text, int pixels, bool bold);
int TahomaHeight(int pixels, bool bold);

// The width an edit field of another process draws `text` in, from its characters' positions: the
// field's text is set to it.
int FieldTextWidth(HWND field, const std::wstring& text);
// The height of a row of the RX pane, from its first two rows' positions: the pane shows two rows
// or more (the pane takes text from the decoder alone).
int PaneRowHeight(HWND pane);
// The pane's margin left of its text: where its first character stands while it is not scrolled
// sideways.
int PaneMargin(HWND pane);

SIZE ClientSize(HWND window);
// The window's outer size for a client area at the DPI, as the system frames it there.
SIZE WindowSizeForDpi(HWND window, SIZE client, int dpi);

}  // namespace e2e
