// The text of a multi-line view as rows between CR LF pairs, held whole with where each row starts:
// changed a row at a time, at a cost that follows the change when it comes at the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::ui {

// Characters [from, to) of a text.
struct TextSpan {
    std::size_t from = 0, to = 0;
    bool operator==(const TextSpan&) const = default;
};

// There is always at least one row: an empty text is one empty row, and a text that ends in CR LF has
// an empty row after it. A lone CR or LF is an ordinary character of its row.
class TextRows {
public:
    static constexpr std::u16string_view kBreak = u"\r\n";

    TextRows() : starts_(1, 0) {}

    // The whole text, CR LF between rows.
    std::u16string_view Text() const { return text_; }
    std::size_t Length() const { return text_.size(); }
    std::size_t RowCount() const { return starts_.size(); }
    std::u16string_view Row(std::size_t row) const { return Text().substr(starts_[row], RowEnd(row) - starts_[row]); }
    std::size_t RowStart(std::size_t row) const { return starts_[row]; }
    std::size_t RowEnd(std::size_t row) const {
        return row + 1 < starts_.size() ? starts_[row + 1] - kBreak.size() : text_.size();
    }
    // A position between a row's CR and LF belongs to that row.
    std::size_t RowOf(std::size_t position) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
        return static_cast<std::size_t>(after - starts_.begin()) - 1;
    }

    // Rows [first, first + oldRows) were replaced by rows [first, first + newRows).
    struct Change {
        std::size_t first = 0, oldRows = 0, newRows = 0;
    };

    // Each change is made whole or, when memory runs out, not at all.
    // The row's text becomes `text`, which holds no CR LF pair; the rows after it move.
    Change ReplaceRow(std::size_t row, std::u16string_view text) {
        const std::size_t start = starts_[row], end = RowEnd(row);
        text_.replace(start, end - start, text);
        for (std::size_t later = row + 1; later < starts_.size(); ++later)
            starts_[later] = starts_[later] - (end - start) + text.size();
        return {row, 1, 1};
    }
    // A break after the last row, and an empty row after it.
    Change AppendRow() {
        // Grown by doubling: reserving one more each time would copy every start on each append.
        if (starts_.size() == starts_.capacity()) starts_.reserve(2 * starts_.size());
        text_ += kBreak;
        starts_.push_back(text_.size());
        return {starts_.size() - 1, 0, 1};
    }
    // No text, one empty row; the room the text took is kept for the text to come.
    void Clear() {
        text_.clear();
        starts_.resize(1);
    }

private:
    std::u16string text_;
    std::vector<std::size_t> starts_;  // where each row starts in text_
};

}  // namespace corvane::ui
