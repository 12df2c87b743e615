// The text a view shows and the selection in it, held once.
#include "ui/text_document.h"

#include <algorithm>

namespace corvane::ui {

// Each method that changes the document opens a HeldChanges, then edits the rows or selection and
// records the rows it touched. Holds nest through a counter: the first takes a snapshot, and the
// last to end clamps the selection and sends the observer at most one change, measured against
// that snapshot. HideCaret bypasses this and reaches the observer at once.
std::u16string TextDocument::Text(TextSpan span) const {
    const std::size_t to = std::min(span.to, Length()), from = std::min(span.from, to);
    return std::u16string(rows_.Text().substr(from, to - from));
}

void TextDocument::Select(std::size_t anchor, std::size_t caret) {
    const HeldChanges change(*this);
    anchor_ = std::min(anchor, Length());
    caret_ = std::min(caret, Length());
}

void TextDocument::ReplaceRow(std::size_t row, std::u16string_view text) {
    const HeldChanges change(*this);
    rows_.ReplaceRow(row, text);
    Touched(row, row + 1);
}

void TextDocument::AppendRow() {
    const HeldChanges change(*this);
    rows_.AppendRow();
    Touched(rows_.RowCount() - 1, rows_.RowCount());
}

void TextDocument::Clear() {
    const HeldChanges change(*this);
    rows_.Clear();
    cleared_ = true;
    Touched(0, 1);
}

void TextDocument::HideCaret() {
    if (observer_) observer_->CaretHidden();
}

void TextDocument::Hold() {
    if (holds_++ > 0) return;
    before_ = {Selection(), rows_.RowCount()};
    touched_.reset();
    cleared_ = false;
}

void TextDocument::Touched(std::size_t first, std::size_t end) {
    // The touched rows are kept as one range, so touching rows 2 and 7 yields [2, 8), with the
    // rows between.
    touched_ = touched_ ? TextSpan{std::min(touched_->from, first), std::max(touched_->to, end)} : TextSpan{first, end};
}

void TextDocument::Release() noexcept {
    if (--holds_ > 0) return;
    // Rows that grew shorter leave no selection past the end.
    anchor_ = std::min(anchor_, Length());
    caret_ = std::min(caret_, Length());
    DocumentChange change{std::nullopt, before_.selection};
    if (cleared_) {
        change.rows = TextRows::Change{0, before_.rows, rows_.RowCount()};
    } else if (touched_) {
        // Rows added at the end stand past the rows there were.
        const std::size_t first = touched_->from, end = touched_->to;
        // With 3 rows before, replacing row 2 and appending two gives [2, 5): 1 old row became 3.
        // `first` never exceeds the old count, since each appended row is touched as it comes, so
        // the subtraction cannot wrap.
        change.rows = TextRows::Change{first, std::min(end, before_.rows) - first, end - first};
    }
    if (observer_ && (change.rows || change.selectionBefore != Selection())) observer_->DocumentChanged(change);
}

}  // namespace corvane::ui
