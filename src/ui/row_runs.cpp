// The pieces a view draws a row in, each in one look.
#include "ui/row_runs.h"

#include <algorithm>

namespace corvane::ui {

std::vector<RowRun> RowRuns(std::u16string_view row, TextSpan shown, TextSpan selected,
                            std::span<const MarkedSpan> marks) {
    std::vector<RowRun> runs;
    RowRuns(row, shown, selected, marks, runs);
    return runs;
}

void RowRuns(std::u16string_view row, TextSpan shown, TextSpan selected, std::span<const MarkedSpan> marks,
             std::vector<RowRun>& runs) {
    runs.clear();
    const std::size_t end = std::min(shown.to, row.size());
    auto mark = marks.begin();
    for (std::size_t at = shown.from; at < end;) {
        if (row[at] == u'\t') {
            ++at;
            continue;
        }
        while (mark != marks.end() && mark->to <= at) ++mark;
        const bool inMark = mark != marks.end() && mark->from <= at;
        const bool inSelection = at >= selected.from && at < selected.to;
        std::size_t to = std::min(row.find(u'\t', at), end);
        to = std::min(to, inSelection ? selected.to : (at < selected.from ? selected.from : to));
        if (mark != marks.end()) to = std::min(to, inMark ? mark->to : mark->from);
        runs.push_back({at, to, inSelection, inMark ? mark->mark : 0});
        at = to;
    }
}

}  // namespace corvane::ui
