// The RX window in memory: the mouse cursor, and a menu that posts a scripted choice; its pane's text
// is the real document.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rx/rx_document.h"
#include "rx/rx_window_view.h"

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

// The pane's lines, the last one under assembly.
inline std::vector<std::u16string> LinesOf(const rx::RxDocument& pane) {
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < pane.LineCount(); ++i) lines.emplace_back(pane.Line(i));
    return lines;
}

// Lays lines into the pane as the decoder would send them, one break between each two.
inline void ShowLines(rx::RxDocument& pane, const std::vector<std::u16string>& lines) {
    std::u16string chunk;
    for (std::size_t i = 0; i < lines.size(); ++i) chunk += (i > 0 ? u"\r\n" : u"") + lines[i];
    pane.AddRxText(chunk);
}

}  // namespace corvane::fakes
