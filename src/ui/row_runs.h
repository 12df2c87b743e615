// The pieces a view draws a row in, each in one look: cut at tabs, at the selection's edges and at
// the edges of the row's marks, within the part of the row that shows.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "ui/row_marks.h"
#include "ui/text_rows.h"

namespace corvane::ui {

// Characters [from, to) of a row, without a tab: a tab is the gap up to its stop.
struct RowRun {
    std::size_t from = 0, to = 0;
    bool selected = false;
    int mark = 0;  // 0: none
    bool operator==(const RowRun&) const = default;
};

// `shown` and `selected` are characters of the row; `marks` are in order, apart from each other.
std::vector<RowRun> RowRuns(std::u16string_view row, TextSpan shown, TextSpan selected,
                            std::span<const MarkedSpan> marks);
// The same in place of what `runs` held, for a painter that keeps one vector for all its rows.
void RowRuns(std::u16string_view row, TextSpan shown, TextSpan selected, std::span<const MarkedSpan> marks,
             std::vector<RowRun>& runs);

}  // namespace corvane::ui
