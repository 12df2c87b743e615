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
    void RxPanelDblClick() override { rxWordPick_ = true; }
    void RxPanelMouseDown(const ui::TextClick&) override { flow_.Apply(HoldOffEvent::MousePressed); }
    // A release after a double-click picks the word and opens the menu, receiving on or off.
    void RxPanelMouseUp(const ui::TextClick&) override;

    void mnuRxEnableClick();
    void C1Click();  // "Clear Rx"; the four copies are rows of a table (rx_window.cpp)

private:
    void PickWord();

    RxWindowView& view_;
    RxDocument& pane_;
    RxTextFlow& flow_;
    fields::FieldSetter& fields_;
    // Taken as the menu opens, so text shown while it is open does not change what is copied.
    std::u16string rxCopyText_;
    bool rxWordPick_ = false;
    // The check mark of "Receiving enabled"; the hold-off counter alone cannot tell.
    bool receivingEnabled_ = true;
};

}  // namespace corvane::rx
