// The RX window's logic: the pane's mouse events, the word pick, and PopupMenu's actions.
#include "rx/rx_window.h"

#include <utility>

#include "entry/copy_table.h"
#include "entry/field_text.h"
#include "rx/rx_copies.h"
#include "rx/rx_ids.h"
#include "rx/word_marks.h"
#include "ui/layout.h"

namespace corvane::rx {

namespace {

// Away from the cursor, so the pointer does not rest on the first item (at 96 DPI).
constexpr int kMenuOffset = 5;
// A pick of one character falls back to the control's own selection of the double-click.
constexpr std::size_t kShortestWord = 2;

}  // namespace

void RxWindowCore::PopupMenuAt(ScreenPoint at) {
    PopupMenuPopup();
    view_.OpenPopupMenu(at);
}

bool RxWindowCore::PopupMenuCommand(int id) {
    switch (id) {
    case ids::kMnuRxEnable: mnuRxEnableClick(); return true;  // "Receiving enabled"
    case ids::kC1: C1Click(); return true;                    // "Clear Rx"
    default: return entry::RunCopy(kRxCopies, id, rxCopyText_, fields_);
    }
}

bool RxWindowCore::IsChecked(int id) const { return id == ids::kMnuRxEnable && receivingEnabled_; }

void RxWindowCore::PopupMenuPopup() {
    // The word pick has already chosen what to copy.
    if (!rxWordPick_) rxCopyText_ = entry::Trimmed(pane_.Text().SelectedText());
}

void RxWindowCore::RxPanelDblClick(const ui::TextClick& click) {
    doubleClickPress_ = true;
    // The view selected no word for a Ctrl+double-click: it is a Ctrl+click, once.
    if (!click.control) rxWordPick_ = true;
}

void RxWindowCore::RxPanelMouseDown(const ui::TextClick& click) {
    flow_.Apply(HoldOffEvent::MousePressed);
    if (std::exchange(doubleClickPress_, false)) return;
    if (click.button == ui::MouseButton::Left && click.control) PickMarkedWord(click);
}

void RxWindowCore::PickMarkedWord(const ui::TextClick& click) {
    if (!click.character) return;
    const ui::TextRows& rows = pane_.Text().Rows();
    const std::size_t row = rows.RowOf(*click.character);
    const std::u16string_view line = rows.Row(row);
    const std::optional<WordMark> mark = MarkAt(line, *click.character - rows.RowStart(row));
    if (!mark) return;
    const std::optional<FieldPick> pick =
        PickOfWord(line.substr(mark->from, mark->to - mark->from), {.control = true, .shift = click.shift});
    if (pick) fields_.SetField(pick->field, pick->text);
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
