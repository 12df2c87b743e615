// The RX window in memory: a pane with a selection, the mouse cursor, and a menu that posts a scripted choice.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_rx_pane.h"
#include "rx/rx_window_view.h"

namespace corvane::fakes {

class FakeRxView : public rx::RxWindowView {
public:
    // Selects part of the pane's whole text, as the control does on a drag or a double-click.
    void Select(std::size_t start, std::size_t length) {
        selectionStart = start;
        selectionLength = length;
    }
    // Selects the first occurrence of `text` in the pane.
    void Select(std::u16string_view text) {
        const std::size_t at = pane.WholeText().find(text);
        ASSERT_NE(at, std::u16string::npos);
        Select(at, text.size());
    }

    std::u16string SelectedText() override { return pane.WholeText().substr(selectionStart, selectionLength); }
    std::size_t SelectionStart() override { return selectionStart; }
    std::u16string WholeText() override { return pane.WholeText(); }
    void ClearPane() override {
        pane.Clear();
        Select(0, 0);
    }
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

    FakeRxPane pane;
    std::size_t selectionStart = 0, selectionLength = 0;
    rx::ScreenPoint cursor{};
    int dpi = 96;
    int menuChoice = 0;
    int posted = 0;
    std::function<void()> whileMenuOpen;
    std::vector<rx::ScreenPoint> menusAt;
};

}  // namespace corvane::fakes
