// What a read-only multi-line view knows apart from its window.
#include "ui/text_view_model.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace corvane::ui {

namespace {

// Holds a text with its selection and widest row, and converts between character positions, rows
// and pixels. A change goes to TextRows first, then resets anchor and caret, then measures the new
// rows, because measuring reads the stored text. Queries find the row with RowOf and use the
// measure's edges for x. SelectionFor and MoveTarget only return positions; the caret changes
// through Select, SetText or ReplaceSelection.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
// TextRows keeps a lone CR or LF inside a row, so word scans can meet one.
bool IsDelimiter(char16_t c) { return IsBlank(c) || c == u'\r' || c == u'\n'; }

// Edges are ints; a plain narrowing of a far-off x could wrap to the opposite side of the row.
int ClampToInt(long long x) { return static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX)); }

}  // namespace

void TextViewModel::SetText(std::u16string_view text) {
    text_.Assign(text);
    anchor_ = caret_ = 0;
    widest_ = 0;
    MeasureRows(0, text_.RowCount());
}

TextRows::Change TextViewModel::ReplaceSelection(std::u16string_view text) {
    const std::size_t from = SelStart();
    const TextRows::Change change = text_.Replace(from, SelEnd(), text);
    anchor_ = caret_ = from + text.size();
    // The maximum only grows here: replacing the widest row with a shorter one leaves widest_ as
    // it was until SetText or Remeasure.
    MeasureRows(change.first, change.newRows);
    return change;
}

void TextViewModel::Remeasure() {
    widest_ = 0;
    MeasureRows(0, text_.RowCount());
}

void TextViewModel::MeasureRows(std::size_t first, std::size_t count) {
    // A few rows one by one; a chunk's thousands together, in a few calls of the font's measure.
    constexpr std::size_t kFewRows = 8;
    if (count > kFewRows) {
        widest_ = std::max(widest_, measure_.Widest(text_.Rows(first, count)));
        return;
    }
    for (std::size_t row = first; row < first + count; ++row) widest_ = std::max(widest_, measure_.Width(text_.Row(row)));
}

TextSpan TextViewModel::SelectionFor(std::uint32_t start, std::uint32_t end) const {
    // Tested before the clamp, which would turn this value into the text's end.
    if (start == static_cast<std::uint32_t>(-1)) return {caret_, caret_};
    // An end of -1 arrives as the largest unsigned value and clamps to the length, so 0 and -1
    // select everything. Start may exceed end, which puts the caret before the anchor.
    return {std::min<std::size_t>(start, text_.Length()), std::min<std::size_t>(end, text_.Length())};
}

long long TextViewModel::LineIndex(long long line) const {
    const std::size_t row = line < 0 ? text_.RowOf(caret_) : static_cast<std::size_t>(line);
    return row < text_.RowCount() ? static_cast<long long>(text_.RowStart(row)) : -1;
}

std::size_t TextViewModel::LineLength(long long position) const {
    if (position < 0) {
        // The characters of the selection's rows that lie outside it.
        const std::size_t first = text_.RowOf(SelStart()), last = text_.RowOf(SelEnd());
        // The clamp keeps a CR out of the count when the selection starts between CR and LF. For
        // rows "hello" and "world" with 2 to 9 selected, before is 2 and after is 3, giving 5.
        const std::size_t before = std::min(SelStart() - text_.RowStart(first), text_.Row(first).size());
        const std::size_t after = text_.RowEnd(last) - std::min(SelEnd(), text_.RowEnd(last));
        return before + after;
    }
    if (static_cast<std::size_t>(position) > text_.Length()) return 0;
    return text_.Row(text_.RowOf(static_cast<std::size_t>(position))).size();
}

std::size_t TextViewModel::LineFromChar(long long position) const {
    if (position < 0) return text_.RowOf(HasSelection() ? SelStart() : caret_);
    return text_.RowOf(std::min<std::size_t>(static_cast<std::size_t>(position), text_.Length()));
}

int TextViewModel::CaretX(std::size_t position) const {
    const std::size_t row = text_.RowOf(position);
    // For a position between CR and LF the count exceeds the row, and substr stops at the row's
    // end.
    return measure_.Width(std::u16string_view(text_.Row(row)).substr(0, position - text_.RowStart(row)));
}

std::size_t TextViewModel::RowAt(std::size_t top, long long y) const {
    const long long height = measure_.LineHeight();
    // Negative y rounds away from zero, since plain division would put the band just above in row
    // `top`: at height 16, -1 and -16 give -1, and -17 gives -2.
    const long long rows = y >= 0 ? y / height : -((-y + height - 1) / height);
    return static_cast<std::size_t>(
        std::clamp<long long>(static_cast<long long>(top) + rows, 0, static_cast<long long>(text_.RowCount()) - 1));
}

std::size_t TextViewModel::PositionNear(std::size_t row, long long x) const {
    return text_.RowStart(row) + NearestEdge(measure_.Edges(text_.Row(row)), ClampToInt(x));
}

TextSpan TextViewModel::WordAt(std::size_t row, long long x) const {
    const std::u16string& text = text_.Row(row);
    const std::size_t start = text_.RowStart(row);
    // CharUnder needs at least one character.
    if (text.empty()) return {start, start};
    const std::size_t under = CharUnder(measure_.Edges(text), ClampToInt(x));
    std::size_t first = under, last = under;
    // In "ab  cd", index 3 is a blank: first backs over the blanks and then "ab" to 0, last passes
    // the blank to 4, and the span is 0 to 4. From "c" it is 4 to 6.
    if (IsDelimiter(text[under])) {
        while (first > 0 && IsBlank(text[first - 1])) --first;
    } else {
        ++last;
        while (last < text.size() && !IsDelimiter(text[last])) ++last;
    }
    while (first > 0 && !IsDelimiter(text[first - 1])) --first;
    while (last < text.size() && IsBlank(text[last])) ++last;
    return {start + first, start + last};
}

std::size_t TextViewModel::MoveTarget(CaretMove move, bool control, long long pageRows) const {
    const std::size_t row = text_.RowOf(caret_);
    const std::size_t rowEnd = text_.RowEnd(row);
    const bool lastRow = row + 1 == text_.RowCount();
    auto rowsAway = [&](long long rows) {
        const auto target = static_cast<std::size_t>(
            std::clamp<long long>(static_cast<long long>(row) + rows, 0, static_cast<long long>(text_.RowCount()) - 1));
        // The x is taken afresh from the caret on each move, so a wider column is not remembered
        // after passing through a shorter row.
        return text_.RowStart(target) + NearestEdge(measure_.Edges(text_.Row(target)), CaretX(caret_));
    };
    switch (move) {
    case CaretMove::Left:
        if (caret_ > rowEnd) return rowEnd;  // from between CR and LF
        // CR LF is crossed as one step: with rows "ab" and "cd", Left from 4 gives 2, and Right
        // from 2 gives 4.
        if (caret_ == text_.RowStart(row)) return row > 0 ? text_.RowEnd(row - 1) : caret_;
        return caret_ - 1;
    case CaretMove::Right:
        if (caret_ < rowEnd) return caret_ + 1;
        return lastRow ? rowEnd : text_.RowStart(row + 1);
    case CaretMove::Up: return rowsAway(-1);
    case CaretMove::Down: return rowsAway(1);
    case CaretMove::PageUp: return rowsAway(-pageRows);
    case CaretMove::PageDown: return rowsAway(pageRows);
    case CaretMove::Home: return control ? 0 : text_.RowStart(row);
    case CaretMove::End: return control ? text_.Length() : rowEnd;
    }
    return caret_;
}

}  // namespace corvane::ui
