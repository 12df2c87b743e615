// The RX window's logic: the pane's mouse events, the word pick, and PopupMenu's actions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fields/field_setter.h"
#include "rx/rx_text_flow.h"
#include "rx/rx_window_events.h"
#include "rx/rx_window_view.h"

namespace corvane::rx {

// The word characters of a pick: "/", digits and ASCII letters; a letter from U+0080 up ends a word.
bool IsWordCharacter(char16_t c);
// The word around `start` of `text`: from the first word character left of it (start itself when
// there is none) to the last one that follows without a gap. The character at the word's first
// position belongs to it whatever it is; at or past the text's end the word is empty.
std::u16string_view WordAt(std::u16string_view text, std::size_t start);

// The window routes its pane's and menu's events straight here; the copies fill fields only through
// the setter.
class RxWindowCore : public RxWindowEvents {
public:
    RxWindowCore(RxWindowView& view, RxTextFlow& flow, fields::FieldSetter& fields)
        : view_(view), flow_(flow), fields_(fields) {}

    // Opens PopupMenu at a screen point, by a right-click or the word pick: its open event, then
    // the menu. The chosen command arrives afterwards, through MenuCommand.
    void PopupMenuAt(ScreenPoint at);
    void RxPanelContextMenu(ScreenPoint at) override { PopupMenuAt(at); }
    // Runs the handler of one of PopupMenu's commands; false for a command that is not one of them.
    // It comes after the event that opened the menu has run to its end, as the system posts it: a
    // right button's release counts before "Receiving enabled" switches receiving on.
    bool MenuCommand(int id);
    void PopupMenuCommand(int command) override { MenuCommand(command); }
    // PopupMenu's check marks as it opens: "Receiving enabled" is checked while receiving is on.
    bool IsChecked(int id) const override;
    bool ReceivingEnabled() const { return receivingEnabled_; }

    void PopupMenuPopup();
    void RxPanelDblClick() override { rxWordPick_ = true; }
    void RxPanelMouseDown() override { flow_.Apply(HoldOffEvent::MousePressed); }
    // A release after a double-click picks the word and opens the menu, receiving on or off.
    void RxPanelMouseUp() override;

    void mnuRxEnableClick();
    void C1Click();  // "Clear Rx"; the four copies are rows of a table (rx_window.cpp)

    const std::u16string& RxCopyText() const { return rxCopyText_; }
    bool RxWordPick() const { return rxWordPick_; }

private:
    void PickWord();

    RxWindowView& view_;
    RxTextFlow& flow_;
    fields::FieldSetter& fields_;
    // Taken as the menu opens, so text shown while it is open does not change what is copied.
    std::u16string rxCopyText_;
    bool rxWordPick_ = false;
    // The check mark of "Receiving enabled"; the hold-off counter alone cannot tell.
    bool receivingEnabled_ = true;
};

}  // namespace corvane::rx
