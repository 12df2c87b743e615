// What the RX window reports of its pane and menu; the window itself holds no logic.
#pragma once

#include "rx/rx_window_view.h"

namespace corvane::rx {

class RxWindowEvents {
public:
    virtual ~RxWindowEvents() = default;

    // The pane's own mouse events, any button; a double-click delivers its press after itself.
    virtual void RxPanelDblClick() = 0;
    virtual void RxPanelMouseDown() = 0;
    virtual void RxPanelMouseUp() = 0;
    // The pane's context menu (a right-click), at a screen point.
    virtual void RxPanelContextMenu(ScreenPoint at) = 0;
    // Whether an item of the pane's menu carries its check mark as the menu opens.
    virtual bool IsChecked(int command) const = 0;
    // The command chosen from the pane's menu, once the message that opened the menu is handled.
    virtual void PopupMenuCommand(int command) = 0;
};

}  // namespace corvane::rx
