// The measures of Corvane's owner-drawn menus, given at 96 DPI and scaled to the DPI of the window
// that owns the menu.
#pragma once

namespace corvane::ui {

struct MenuMetrics {
    int fontPixels = 13;      // the captions' Tahoma
    int textPad = 10;         // left and right of a caption
    int checkGutter = 18;     // left of a popup caption, where a check mark goes
    int rowPad = 6;           // above and below a popup caption
    int separatorHeight = 7;
    int separatorInset = 4;   // the separator's line stops short of the sides by this much
    int lineWidth = 1;        // the separator's line
    int markRoom = 14;        // left of a bar caption that carries a state mark
    int markSize = 9;         // the state mark itself
};

MenuMetrics MenuMetricsAt(int dpi);

// The room a bar item takes at most: its caption, the pads, a check gutter the system may add and a mark.
int BarItemWidth(int captionWidth, const MenuMetrics& metrics);

}  // namespace corvane::ui
