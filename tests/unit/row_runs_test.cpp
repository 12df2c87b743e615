// The pieces a row of a text view is drawn in: cut at tabs, the selection's edges and the marks' edges.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ui/row_marks.h"
#include "ui/row_runs.h"
#include "ui/text_rows.h"

namespace corvane::ui {
namespace {

// A row is drawn in pieces of one look: cut at tabs, at the selection's edges and at its marks' edges,
// only where it shows.
TEST(RowRuns, CutAtTabsSelectionAndMarksWithinWhatShows) {
    using Marks = std::vector<MarkedSpan>;
    const struct {
        const char* name;
        std::u16string_view row;
        TextSpan shown, selected;
        Marks marks;
        std::vector<RowRun> runs;
    } cases[] = {
        {"plain", u"CQ DE", {0, 5}, {}, {}, {{0, 5}}},
        {"a tab is a gap", u"CQ\tDE\t", {0, 6}, {}, {}, {{0, 2}, {3, 5}}},
        {"only what shows", u"CQ TEST DE", {3, 7}, {}, {}, {{3, 7}}},
        {"shown past the row's end", u"CQ", {1, 99}, {}, {}, {{1, 2}}},
        {"the selection its own piece", u"CQ TEST DE", {0, 10}, {3, 7}, {}, {{0, 3}, {3, 7, true}, {7, 10}}},
        {"a selection over the row's end", u"CQ TEST", {0, 7}, {3, 99}, {}, {{0, 3}, {3, 7, true}}},
        {"a selection cut by a tab", u"AB\tCD", {0, 5}, {1, 4}, {}, {{0, 1}, {1, 2, true}, {3, 4, true}, {4, 5}}},
        {"marks their own pieces", u"CQ QQ9QQ 5NN", {0, 12}, {}, Marks{{3, 8, 1}, {9, 12, 2}},
         {{0, 3}, {3, 8, false, 1}, {8, 9}, {9, 12, false, 2}}},
        {"a mark under the selection's edge", u"CQ QQ9QQ", {0, 8}, {0, 5}, Marks{{3, 8, 1}},
         {{0, 3, true}, {3, 5, true, 1}, {5, 8, false, 1}}},
        {"a mark that does not show", u"CQ QQ9QQ 5NN", {9, 12}, {}, Marks{{3, 8, 1}}, {{9, 12}}},
    };
    // A painter keeps one vector for every row: each row's runs in place of the row's before.
    std::vector<RowRun> kept{{0, 1}, {1, 2, true, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(RowRuns(c.row, c.shown, c.selected, c.marks), c.runs) << c.name;
        RowRuns(c.row, c.shown, c.selected, c.marks, kept);
        EXPECT_EQ(kept, c.runs) << c.name << ", into the vector kept";
    }
}

}  // namespace
}  // namespace corvane::ui
