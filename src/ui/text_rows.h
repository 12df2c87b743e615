// The text of a multi-line view as rows between CR LF pairs, changed and read at a cost that follows
// the change rather than the size of the text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::ui {

// The text as rows between CR LF pairs, each with the position where it starts. There is always at
// least one row: an empty text is one empty row, and a text that ends in CR LF has an empty row after
// it. A lone CR or LF is an ordinary character of its row.
class TextRows {
public:
    static constexpr std::u16string_view kBreak = u"\r\n";

    TextRows() : rows_(1), starts_(1, 0) {}

    std::size_t Length() const { return starts_.back() + rows_.back().size(); }
    std::size_t RowCount() const { return rows_.size(); }
    const std::u16string& Row(std::size_t row) const { return rows_[row]; }
    // Rows [first, first + count).
    std::span<const std::u16string> Rows(std::size_t first, std::size_t count) const {
        return std::span<const std::u16string>(rows_).subspan(first, count);
    }
    std::size_t RowStart(std::size_t row) const { return starts_[row]; }
    std::size_t RowEnd(std::size_t row) const { return starts_[row] + rows_[row].size(); }
    // A position between a row's CR and LF belongs to that row.
    std::size_t RowOf(std::size_t position) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
        return static_cast<std::size_t>(after - starts_.begin()) - 1;
    }

    // Rows [first, first + oldRows) were replaced by rows [first, first + newRows).
    struct Change {
        std::size_t first = 0, oldRows = 0, newRows = 0;
    };

    // Rebuilds only the rows that [from, to) touches; the rows after them only move. Either the whole
    // change is made or, when memory runs out, none of it.
    Change Replace(std::size_t from, std::size_t to, std::u16string_view text) {
        const std::size_t first = RowOf(from);
        std::size_t last = RowOf(to);
        // An end between CR and LF cuts that break, so the row after it joins the span.
        if (to > RowEnd(last)) ++last;
        std::u16string span;
        for (std::size_t row = first; row <= last; ++row) {
            if (row > first) span += kBreak;
            span += rows_[row];
        }
        span.replace(from - starts_[first], to - from, text);
        std::vector<std::u16string> pieces = Split(span);
        const Change change{first, last - first + 1, pieces.size()};
        const std::size_t rowCount = rows_.size() - change.oldRows + change.newRows;
        Reserve(rowCount);
        // Nothing below allocates, so nothing throws.
        const std::size_t kept = std::min(change.oldRows, change.newRows);
        std::move(pieces.begin(), pieces.begin() + kept, rows_.begin() + first);
        const auto tail = rows_.begin() + first + kept;
        if (change.newRows > kept)
            rows_.insert(tail, std::make_move_iterator(pieces.begin() + kept), std::make_move_iterator(pieces.end()));
        else
            rows_.erase(tail, tail + (change.oldRows - kept));
        starts_.resize(rowCount);
        Restart(first);
        return change;
    }

    void Assign(std::u16string_view text) {
        std::vector<std::u16string> rows = Split(text);
        std::vector<std::size_t> starts(rows.size(), 0);
        rows_.swap(rows);
        starts_.swap(starts);
        Restart(0);
    }

    // Writes characters [from, to) to `out`, CR LF between rows.
    template <typename Out>
    Out Copy(std::size_t from, std::size_t to, Out out) const {
        to = std::min(to, Length());
        std::size_t position = std::min(from, to);
        for (std::size_t row = RowOf(position); position < to; ++row) {
            const std::size_t start = starts_[row], end = RowEnd(row);
            if (position < end) {
                const std::size_t count = std::min(to, end) - position;
                out = std::copy_n(rows_[row].data() + (position - start), count, out);
                position += count;
            }
            if (position < to && position == end) {
                *out++ = u'\r';
                ++position;
            }
            if (position < to && position == end + 1) {
                *out++ = u'\n';
                ++position;
            }
        }
        return out;
    }

private:
    static std::vector<std::u16string> Split(std::u16string_view text) {
        std::vector<std::u16string> rows;
        for (std::size_t begin = 0;;) {
            const std::size_t at = text.find(kBreak, begin);
            rows.emplace_back(text.substr(begin, at == std::u16string_view::npos ? at : at - begin));
            if (at == std::u16string_view::npos) return rows;
            begin = at + kBreak.size();
        }
    }

    // Grown by doubling: reserving the exact count would copy every row on each append.
    void Reserve(std::size_t rowCount) {
        if (rowCount <= rows_.capacity() && rowCount <= starts_.capacity()) return;
        const std::size_t capacity = std::max(rowCount, 2 * rows_.size());
        rows_.reserve(capacity);
        starts_.reserve(capacity);
    }

    void Restart(std::size_t first) {
        for (std::size_t row = first + 1; row < rows_.size(); ++row)
            starts_[row] = starts_[row - 1] + rows_[row - 1].size() + kBreak.size();
    }

    std::vector<std::u16string> rows_;
    std::vector<std::size_t> starts_;
};

}  // namespace corvane::ui
