// The RX window's logic: the pane's mouse events, the word pick, and PopupMenu's actions.
#pragma once

#include <string>

#include "fields/field_setter.h"
#include "rx/rx_document.h"
#include "rx/rx_text_flow.h"
#include "rx/rx_window_events.h"
#include "rx/rx_window_view.h"

namespace corvane::rx {

// The window routes its pane's and menu's events straight here. The selection and the word come from
// the pane's document; the copies fill fields only through the setter.
//
// The pane's left button, by the keys held as it is pressed. Without Ctrl: the caret, the selection
// and the double-click's word pick, as ever. With Ctrl the view leaves the selection and the focus
// alone, and the press is the marked word's:
//
// | Press                                    | On a callsign            | On a number            | Elsewhere |
// |------------------------------------------|--------------------------|------------------------|-----------|
// | Ctrl                                     | into the heard callsign  | into the heard number  | nothing   |
// | Ctrl+Shift                               | into the worked callsign | into the worked number | nothing   |
// | Ctrl, the second press of a double-click | nothing more, no menu    | the same               | nothing   |
//
// A number goes in as the menu's copy of it sets it (PickOfWord): 5NN as 522. Every press and release
// counts for the hold-off as any other does (RxHoldOff's table): a Ctrl+click sets 10, and its release
// 0, or 4 when the selection it left alone is not empty.
class RxWindowCore : public RxWindowEvents {
public:
    RxWindowCore(RxWindowView& view, RxDocument& pane, RxTextFlow& flow, fields::FieldSetter& fields)
        : view_(view), pane_(pane), flow_(flow), fields_(fields) {}

    // PopupMenu at a screen point, by a right-click or the word pick: its open event, then the menu.
    // The chosen command arrives afterwards, through PopupMenuCommand.
    void PopupMenuAt(ScreenPoint at) override;
    // It comes after the event that opened the menu has run to its end, as the system posts it: a
    // right button's release counts before "Receiving enabled" switches receiving on.
    bool PopupMenuCommand(int id) override;
    // PopupMenu's check marks as it opens: "Receiving enabled" is checked while receiving is on.
    bool IsChecked(int id) const override;

    void PopupMenuPopup();
    void RxPanelDblClick(const ui::TextClick& click) override;
    void RxPanelMouseDown(const ui::TextClick& click) override;
    // A release after a double-click picks the word and opens the menu, receiving on or off.
    void RxPanelMouseUp(const ui::TextClick&) override;

    void mnuRxEnableClick();
    void C1Click();  // "Clear Rx"; the four copies are rows of a table (rx_copies.h)

private:
    void PickWord();
    // A Ctrl or Ctrl+Shift click's word into its field, through the setter as the menu's copies go.
    void PickMarkedWord(const ui::TextClick& click);

    RxWindowView& view_;
    RxDocument& pane_;
    RxTextFlow& flow_;
    fields::FieldSetter& fields_;
    // Taken as the menu opens, so text shown while it is open does not change what is copied.
    std::u16string rxCopyText_;
    bool rxWordPick_ = false;
    // The press a double-click delivers after itself is no second Ctrl+click.
    bool doubleClickPress_ = false;
    // The check mark of "Receiving enabled"; the hold-off counter alone cannot tell.
    bool receivingEnabled_ = true;
};

}  // namespace corvane::rx
