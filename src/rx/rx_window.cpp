// The RX window's logic: the pane's mouse events, the word pick, and PopupMenu's actions.
#include "rx/rx_window.h"

#include <algorithm>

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
// The four copies of PopupMenu (C2Click, C3Click, C4Click, CopytoWorkedCallsign1Click); numbers take "2" for "N".
constexpr entry::CopyRow kCopies[] = {
    {ids::kC2, Field::CallHRD, std::nullopt},
    {ids::kC3, Field::NR1, u'2'},
    {ids::kC4, Field::CallWKD, std::nullopt},
    {ids::kCopytoWorkedCallsign1, Field::NR2, u'2'},
};

}  // namespace

bool IsWordCharacter(char16_t c) {
    return (c >= u'/' && c <= u'9') || ascii::IsUpper(c) || ascii::IsLower(c);
}

std::u16string_view WordAt(std::u16string_view text, std::size_t start) {
    std::size_t w = std::min(start, text.size());
    while (w > 0 && IsWordCharacter(text[w - 1])) --w;
    if (w == text.size()) return {};
    std::size_t e = w + 1;
    while (e < text.size() && IsWordCharacter(text[e])) ++e;
    return text.substr(w, e - w);
}

void RxWindowCore::PopupMenuAt(ScreenPoint at) {
    PopupMenuPopup();
    view_.OpenPopupMenu(at);
}

bool RxWindowCore::MenuCommand(int id) {
    switch (id) {
    case ids::kMnuRxEnable: mnuRxEnableClick(); return true;
    case ids::kC1: C1Click(); return true;
    default: return entry::RunCopy(kCopies, id, rxCopyText_, fields_);
    }
}

bool RxWindowCore::IsChecked(int id) const { return id == ids::kMnuRxEnable && receivingEnabled_; }

void RxWindowCore::PopupMenuPopup() {
    // The word pick has already chosen what to copy.
    if (!rxWordPick_) rxCopyText_ = entry::Trimmed(view_.SelectedText());
}

void RxWindowCore::RxPanelMouseUp() {
    if (rxWordPick_) {
        PickWord();
        return;
    }
    const bool selected = !entry::Trimmed(view_.SelectedText()).empty();
    flow_.Apply(selected ? HoldOffEvent::ReleasedWithSelection : HoldOffEvent::ReleasedEmpty);
}

void RxWindowCore::PickWord() {
    const std::size_t start = view_.SelectionStart();
    const std::u16string text = view_.WholeText();
    if (!text.empty()) {
        rxCopyText_ = entry::Trimmed(WordAt(text, start));
        if (rxCopyText_.size() < kShortestWord) rxCopyText_ = entry::Trimmed(view_.SelectedText());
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
    view_.ClearPane();
    // While receiving is on, text held back by a hold-off is still shown afterwards.
    if (receivingEnabled_) return;
    receivingEnabled_ = true;
    flow_.DiscardPending();
    flow_.Apply(HoldOffEvent::ReceivingOn);
}

}  // namespace corvane::rx
