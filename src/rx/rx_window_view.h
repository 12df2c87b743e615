// What the RX window's logic needs of its window: the mouse cursor and its menu. The pane's text and
// selection are the RxDocument's, read there.
#pragma once

#include "ui/layout.h"

namespace corvane::rx {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// A do-nothing base: a menu closed without a choice, so a fake overrides only what its test needs.
class RxWindowView {
public:
    virtual ~RxWindowView() = default;

    virtual ScreenPoint CursorPos() { return {}; }
    // The DPI the window is laid out at, which the menu's distance from the cursor follows.
    virtual int Dpi() { return ui::kBaseDpi; }
    // Opens PopupMenu (kPopupMenu) at a screen point, asking the logic for its check marks as it
    // opens, and waits until it closes. Decoder ticks keep running meanwhile. The command chosen
    // comes back later through RxWindowEvents::PopupMenuCommand: the system posts it, so the message
    // that opened the menu (a right button's release, say) is handled to its end first.
    virtual void OpenPopupMenu(ScreenPoint) {}
};

}  // namespace corvane::rx
