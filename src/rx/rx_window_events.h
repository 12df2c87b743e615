// What the RX window reports of its pane and menu; the window itself holds no logic.
#pragma once

#include "rx/rx_window_view.h"
#include "ui/text_view_events.h"

namespace corvane::rx {

class RxWindowEvents {
public:
    virtual ~RxWindowEvents() = default;

    // The pane's own mouse events, any button, each with where it came in the pane's text and the
    // keys held; a double-click delivers its press after itself. A left press with Ctrl held leaves
    // the pane's selection and the focus as they were (the pane's view takes it so).
    virtual void RxPanelDblClick(const ui::TextClick& click) = 0;
    virtual void RxPanelMouseDown(const ui::TextClick& click) = 0;
    virtual void RxPanelMouseUp(const ui::TextClick& click) = 0;
    // PopupMenu asked for at a screen point: the pane's context menu (a right-click).
    virtual void PopupMenuAt(ScreenPoint at) = 0;
    // Whether an item of the pane's menu carries its check mark as the menu opens.
    virtual bool IsChecked(int command) const = 0;
    // The command chosen from the pane's menu, once the message that opened the menu is handled;
    // false for a command that is not one of its items.
    virtual bool PopupMenuCommand(int command) = 0;
};

}  // namespace corvane::rx
