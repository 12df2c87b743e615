// Where a read-only multi-line view puts its document's text, apart from its window.
#include "ui/text_view_model.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace corvane::ui {

namespace {

// Turns points and keys into document positions by combining the row starts of TextRows with the
// pixel edges the measure gives for one row. Nothing here changes the document: the methods return
// positions or spans, and the caller applies them. The only state kept is the widest row, which
// Measure and Remeasure maintain and which must be told of changes to stay current.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDelimiter(char16_t c) { return IsBlank(c) || c == u'\r' || c == u'\n'; }

// Narrowing without the clamp would wrap a point far to the right into a negative x.
int ClampToInt(long long x) { return static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX)); }

}  // namespace

void TextViewModel::Measure(const TextRows::Change& change) {
    // Only a change that covers all the present rows resets the width; after any other it can grow
    // but not shrink, even if the widest row got shorter.
    if (change.first == 0 && change.newRows == Rows().RowCount()) widest_ = 0;
    MeasureRows(change.first, change.newRows);
}

void TextViewModel::Remeasure() {
    widest_ = 0;
    MeasureRows(0, Rows().RowCount());
}

void TextViewModel::MeasureRows(std::size_t first, std::size_t count) {
    // A few rows one by one; a chunk's thousands together, in a few calls of the font's measure.
    constexpr std::size_t kFewRows = 8;
    if (count > kFewRows) {
        widest_ = std::max(widest_, measure_.Widest(Rows(), first, count));
        return;
    }
    for (std::size_t row = first; row < first + count; ++row) widest_ = std::max(widest_, measure_.Width(Rows().Row(row)));
}

TextSpan TextViewModel::SelectionFor(std::uint32_t start, std::uint32_t end) const {
    const std::size_t caret = document_.Caret(), length = Rows().Length();
    // An end of -1 needs no case of its own: as unsigned it is the largest value and clamps to the
    // length, so (0, -1) selects everything.
    if (start == static_cast<std::uint32_t>(-1)) return {caret, caret};
    return {std::min<std::size_t>(start, length), std::min<std::size_t>(end, length)};
}

int TextViewModel::CaretX(std::size_t position) const {
    const std::size_t row = Rows().RowOf(position);
    // Between CR and LF the offset is one more than the row's length; substr cuts it, and x is the
    // row's right end.
    return measure_.Width(Rows().Row(row).substr(0, position - Rows().RowStart(row)));
}

std::size_t TextViewModel::RowAt(std::size_t top, long long y) const {
    const long long height = measure_.LineHeight();
    // Rounds down, not toward zero: at height 16, y = -1 gives -1 and y = -17 gives -2, where
    // plain division would give 0 and -1.
    const long long rows = y >= 0 ? y / height : -((-y + height - 1) / height);
    return static_cast<std::size_t>(
        std::clamp<long long>(static_cast<long long>(top) + rows, 0, static_cast<long long>(Rows().RowCount()) - 1));
}

std::size_t TextViewModel::PositionNear(std::size_t row, long long x) const {
    return Rows().RowStart(row) + NearestEdge(measure_.Edges(Rows().Row(row)), ClampToInt(x));
}

std::optional<std::size_t> TextViewModel::CharacterAt(std::size_t top, long long y, long long x) const {
    // Must come before the division, which would round a small negative y to 0 and find a
    // character in row `top`.
    if (y < 0 || x < 0) return std::nullopt;
    const long long row = static_cast<long long>(top) + y / measure_.LineHeight();
    if (row >= static_cast<long long>(Rows().RowCount())) return std::nullopt;
    const std::u16string_view text = Rows().Row(static_cast<std::size_t>(row));
    const std::vector<int> edges = measure_.Edges(text);
    // The last edge is the row's right end, so Edges has to return at least one entry, even for an
    // empty row.
    if (x >= edges.back()) return std::nullopt;
    return Rows().RowStart(static_cast<std::size_t>(row)) + CharUnder(edges, ClampToInt(x));
}

TextSpan TextViewModel::DoubleClickSpan(std::size_t row, long long x) const {
    const std::u16string_view text = Rows().Row(row);
    const std::size_t start = Rows().RowStart(row);
    if (text.empty()) return {start, start};
    const std::size_t under = CharUnder(measure_.Edges(text), ClampToInt(x));
    std::size_t first = under, last = under;
    // In "ab  cd", a click on the second blank (3) walks back to 2, then over the word to 0, and
    // forward to 4. A click on "b" also ends at [0, 4).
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
    const TextRows& text = Rows();
    const std::size_t caret = document_.Caret();
    const std::size_t row = text.RowOf(caret);
    const std::size_t rowEnd = text.RowEnd(row);
    const bool lastRow = row + 1 == text.RowCount();
    auto rowsAway = [&](long long rows) {
        const auto target = static_cast<std::size_t>(
            std::clamp<long long>(static_cast<long long>(row) + rows, 0, static_cast<long long>(text.RowCount()) - 1));
        // The x comes from the caret's present place on each call, so after a stop on a shorter
        // row the next move starts from that row's end.
        return text.RowStart(target) + NearestEdge(measure_.Edges(text.Row(target)), CaretX(caret));
    };
    switch (move) {
    case CaretMove::Left:
        if (caret > rowEnd) return rowEnd;  // from between CR and LF
        if (caret == text.RowStart(row)) return row > 0 ? text.RowEnd(row - 1) : caret;
        return caret - 1;
    case CaretMove::Right:
        if (caret < rowEnd) return caret + 1;
        // From the row's end or between CR and LF, the caret passes the whole break: in "ab" CR LF
        // "cd", both 2 and 3 go to 4.
        return lastRow ? rowEnd : text.RowStart(row + 1);
    case CaretMove::Up: return rowsAway(-1);
    case CaretMove::Down: return rowsAway(1);
    case CaretMove::PageUp: return rowsAway(-pageRows);
    case CaretMove::PageDown: return rowsAway(pageRows);
    case CaretMove::Home: return control ? 0 : text.RowStart(row);
    case CaretMove::End: return control ? text.Length() : rowEnd;
    }
    return caret;
}

}  // namespace corvane::ui
