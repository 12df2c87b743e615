// Spans of a view's rows drawn apart from its plain text, asked for the rows being painted only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane::ui {

// Characters [from, to) of a row and the marker's own kind of mark, above 0.
struct MarkedSpan {
    std::size_t from = 0, to = 0;
    int mark = 0;
};

// A do-nothing base: no row carries a mark. The view asks only for the rows it paints, so a marker
// can work out its marks lazily, as they come into view.
class RowMarks {
public:
    virtual ~RowMarks() = default;
    // The row's marked spans, in order and apart from each other.
    virtual std::vector<MarkedSpan> MarksOf(std::size_t /*row*/, std::u16string_view /*text*/) const { return {}; }
};

}  // namespace corvane::ui
