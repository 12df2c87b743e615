// The RX window's logic: the pane's mouse events, the word pick, and PopupMenu's actions.
#include "rx/rx_window.h"

#include "entry/copy_table.h"
#include "entry/field_text.h"
#include "rx/rx_ids.h"
#include "text/ascii.h"
#include "ui/layout.h"

namespace corvane::rx {

namespace {

// Away from the cursor, so the pointer does not rest on the first item (at 96 DPI).
constexpr int kMenuOffset = 5;
// A pick of one character falls back to the control's own selection of the double-click.
constexpr std::size_t kShortestWord = 2;

using fields::Field;
// The four copies of PopupMenu, each with its handler's name; numbers take "2" for "N".
constexpr entry::CopyRow kCopies[] = {
    {ids::kC2, Field::CallHRD, std::nullopt},                // "Copy to Heard Callsign", C2Click
    {ids::kC3, Field::NR1, u'2'},                            // "Copy to Number Heard", C3Click
    {ids::kC4, Field::CallWKD, std::nullopt},                // "Copy to Worked Callsign", C4Click
    {ids::kCopytoWorkedCallsign1, Field::NR2, u'2'},         // "Copy to Number Worked", CopytoWorkedCallsign1Click
};

}  // namespace

void RxWindowCore::PopupMenuAt(ScreenPoint at) {
    PopupMenuPopup();
    view_.OpenPopupMenu(at);
}

bool RxWindowCore::PopupMenuCommand(int id) {
    switch (id) {
    case ids::kMnuRxEnable: mnuRxEnableClick(); return true;  // "Receiving enabled"
    case ids::kC1: C1Click(); return true;                    // "Clear Rx"
    default: return entry::RunCopy(kCopies, id, rxCopyText_, fields_);
    }
}

bool RxWindowCore::IsChecked(int id) const { return id == ids::kMnuRxEnable && receivingEnabled_; }

void RxWindowCore::PopupMenuPopup() {
    // The word pick has already chosen what to copy.
    if (!rxWordPick_) rxCopyText_ = entry::Trimmed(pane_.Text().SelectedText());
}

void RxWindowCore::RxPanelMouseUp(const ui::TextClick&) {
    if (rxWordPick_) {
        PickWord();
        return;
    }
    const bool selected = !entry::Trimmed(pane_.Text().SelectedText()).empty();
    flow_.Apply(selected ? HoldOffEvent::ReleasedWithSelection : HoldOffEvent::ReleasedEmpty);
}

// From the start of the selection the double-click made: the view selected by the edit control's
// word break, the pick takes the word by its own rule from there.
void RxWindowCore::PickWord() {
    if (pane_.LineCount() != 0) {
        rxCopyText_ = entry::Trimmed(pane_.WordAt(pane_.Text().SelStart()));
        if (rxCopyText_.size() < kShortestWord) rxCopyText_ = entry::Trimmed(pane_.Text().SelectedText());
        const ScreenPoint cursor = view_.CursorPos();
        const int offset = ui::Scale(kMenuOffset, view_.Dpi());
        PopupMenuAt({cursor.x + offset, cursor.y + offset});
    }
    rxWordPick_ = false;
    flow_.Apply(HoldOffEvent::WordPickDone);
}

void RxWindowCore::mnuRxEnableClick() {
    receivingEnabled_ = !receivingEnabled_;
    // Text read meanwhile keeps collecting and is shown once receiving is on again.
    flow_.Apply(receivingEnabled_ ? HoldOffEvent::ReceivingOn : HoldOffEvent::ReceivingOff);
}

void RxWindowCore::C1Click() {
    pane_.Clear();
    // While receiving is on, text held back by a hold-off is still shown afterwards.
    if (receivingEnabled_) return;
    receivingEnabled_ = true;
    flow_.DiscardPending();
    flow_.Apply(HoldOffEvent::ReceivingOn);
}

}  // namespace corvane::rx
