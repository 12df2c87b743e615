// The RX window in memory: the mouse cursor, its scale, and a menu that posts a scripted choice.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "rx/rx_window_events.h"
#include "rx/rx_window_view.h"
#include "ui/text_view_events.h"

namespace corvane::fakes {

class FakeRxView : public rx::RxWindowView {
public:
    rx::ScreenPoint CursorPos() override { return cursor; }
    int Dpi() override { return dpi; }
    void OpenPopupMenu(rx::ScreenPoint at) override {
        menusAt.push_back(at);
        // While the menu is open the decoder tick keeps running.
        if (whileMenuOpen) whileMenuOpen();
        posted = menuChoice;
    }
    // The command the menu posted, taken as the message loop takes it: after the event that opened
    // the menu has run to its end. 0 when none is waiting.
    int TakePosted() { return std::exchange(posted, 0); }

    rx::ScreenPoint cursor{};
    int dpi = 96;
    int menuChoice = 0;
    int posted = 0;
    std::function<void()> whileMenuOpen;
    std::vector<rx::ScreenPoint> menusAt;
};

// A double-click in the pane as the control delivers it: press, release, double-click, press,
// release; a word pick's menu opens on the last release.
inline void DoubleClickAsTheControlDelivers(rx::RxWindowEvents& window, const ui::TextClick& click = {}) {
    window.RxPanelMouseDown(click);
    window.RxPanelMouseUp(click);
    window.RxPanelDblClick(click);
    window.RxPanelMouseDown(click);
    window.RxPanelMouseUp(click);
}

}  // namespace corvane::fakes
