// Widths of a view's rows, tabs included.
#include "ui/row_measure.h"

#include <algorithm>

namespace corvane::ui {

// Splits rows at tabs, measures the pieces between them through RunWidth or RunEdges, and carries
// a running x from piece to piece. Tab stops count from the row's start, so a piece's place
// depends on all that precedes it. NearestEdge and CharUnder go back from an x to an index by
// binary search, which needs edges in ascending order.
int RowMeasure::NextTabStop(int x) const {
    const int stop = 8 * CharWidth();
    return (x / stop + 1) * stop;
}

int RowMeasure::Width(std::u16string_view row) const {
    int x = 0;
    for (std::size_t begin = 0;;) {
        const std::size_t tab = row.find(u'\t', begin);
        const std::u16string_view piece = row.substr(begin, tab == row.npos ? tab : tab - begin);
        if (!piece.empty()) x += RunWidth(piece);
        if (tab == row.npos) return x;
        // A tab on a stop still advances: with 7-pixel characters, x = 50 goes to 56 and x = 56 to
        // 112.
        x = NextTabStop(x);
        begin = tab + 1;
    }
}

int RowMeasure::Widest(const TextRows& text, std::size_t first, std::size_t count) const {
    // Long enough that a call costs little per row, short enough for a measure's count of characters.
    constexpr std::size_t kRunLimit = 16 * 1024;
    int widest = 0;
    std::u16string run;
    std::vector<std::size_t> ends;  // where each row of the run ends
    std::vector<int> after;
    auto measureRun = [&] {
        if (!run.empty()) {
            after.assign(run.size(), 0);
            RunEdges(run, after.data());
            std::size_t start = 0;
            for (const std::size_t end : ends) {
                if (end > start) widest = std::max(widest, after[end - 1] - (start > 0 ? after[start - 1] : 0));
                start = end;
            }
        }
        run.clear();
        ends.clear();
    };
    for (std::size_t index = first; index < first + count; ++index) {
        const std::u16string_view row = text.Row(index);
        if (row.find(u'\t') != row.npos) {
            widest = std::max(widest, Width(row));
            continue;
        }
        run += row;
        ends.push_back(run.size());
        if (run.size() >= kRunLimit) measureRun();
    }
    measureRun();
    return widest;
}

std::vector<int> RowMeasure::Edges(std::u16string_view row) const {
    std::vector<int> edges;
    Edges(row, edges);
    return edges;
}

void RowMeasure::Edges(std::u16string_view row, std::vector<int>& edges) const {
    edges.assign(row.size() + 1, 0);
    int x = 0;
    for (std::size_t i = 0; i < row.size();) {
        if (row[i] == u'\t') {
            x = NextTabStop(x);
            edges[++i] = x;
            continue;
        }
        const std::size_t end = std::min(row.find(u'\t', i), row.size());
        RunEdges(row.substr(i, end - i), edges.data() + i + 1);
        for (std::size_t k = i + 1; k <= end; ++k) edges[k] += x;
        x = edges[end];
        i = end;
    }
}

std::size_t NearestEdge(const std::vector<int>& edges, int x) {
    const auto at = std::lower_bound(edges.begin(), edges.end(), x);
    if (at == edges.begin()) return 0;
    if (at == edges.end()) return edges.size() - 1;
    const auto index = static_cast<std::size_t>(at - edges.begin());
    // A tie goes right: between edges 0 and 10, x = 4 gives 0 and x = 5 gives 1.
    return x - edges[index - 1] < edges[index] - x ? index - 1 : index;
}

std::size_t CharUnder(const std::vector<int>& edges, int x) {
    const auto after = std::upper_bound(edges.begin(), edges.end(), x);
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - edges.begin(), 1)) - 1;
    // Needs at least two edges, that is one character; for an empty row the subtraction would
    // wrap.
    return std::min(index, edges.size() - 2);
}

}  // namespace corvane::ui
