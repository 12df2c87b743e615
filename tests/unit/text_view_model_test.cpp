// The text view's logic without a window: row widths with tabs, the word a double-click picks, where
// the keys move the caret, and which point falls on which position.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_text_view.h"
#include "ui/row_measure.h"
#include "ui/text_view_model.h"

namespace corvane::ui {
namespace {

// Every character `width` pixels wide, rows 10 pixels high; counts the runs between tabs it measures.
class FixedWidths : public RowMeasure {
public:
    int width = 6;
    mutable int runsMeasured = 0;

    int LineHeight() const override { return 10; }
    int CharWidth() const override { return width; }

protected:
    int RunWidth(std::u16string_view run) const override {
        ++runsMeasured;
        return width * static_cast<int>(run.size());
    }
    void RunEdges(std::u16string_view run, int* after) const override {
        for (std::size_t i = 0; i < run.size(); ++i) after[i] = width * static_cast<int>(i + 1);
    }
};

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// Tabs go to the next stop of eight average characters (48 pixels here), wherever the row's text stands.
TEST(RowMeasure, TabsReachTheNextStopOfEightCharacters) {
    const FixedWidths measure;
    const struct {
        std::u16string_view row;
        std::vector<int> edges;
    } cases[] = {
        {u"", {0}},
        {u"CQ", {0, 6, 12}},
        {u"\tA", {0, 48, 54}},
        {u"AB\tC", {0, 6, 12, 48, 54}},
        {u"A\t\tB", {0, 6, 48, 96, 102}},
        {u"XXXXXXXX\tY", {0, 6, 12, 18, 24, 30, 36, 42, 48, 96, 102}},
    };
    std::vector<int> kept(20, 7);  // as a painter keeps it from row to row
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.row));
        EXPECT_EQ(measure.Edges(c.row), c.edges);
        measure.Edges(c.row, kept);
        EXPECT_EQ(kept, c.edges) << "into the vector kept";
        EXPECT_EQ(measure.Width(c.row), c.edges.back()) << "the width is where the last edge stands";
    }
}

TEST(RowMeasure, NearestEdgeAndCharacterUnderAPoint) {
    const std::vector<int> edges = {0, 6, 12, 18};
    const struct {
        int x;
        std::size_t nearest, under;
    } cases[] = {
        {-5, 0, 0},   // left of the row
        {0, 0, 0},
        {2, 0, 0},
        {3, 1, 0},    // halfway goes right
        {6, 1, 1},
        {17, 3, 2},
        {18, 3, 2},   // the row's end is still its last character
        {100, 3, 2},  // right of the row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestEdge(edges, c.x), c.nearest) << "x " << c.x;
        EXPECT_EQ(CharUnder(edges, c.x), c.under) << "x " << c.x;
    }
}

// The model over its document, told of each change of rows as its view tells it.
class TextViewModelTest : public ::testing::Test, TextDocumentObserver {
protected:
    TextViewModelTest() { document.SetObserver(this); }
    void DocumentChanged(const DocumentChange& change) noexcept override {
        if (change.rows) model.Measure(*change.rows);
    }
    void SetText(std::u16string_view text) { fakes::ShowText(document, text); }
    std::u16string Slice(TextSpan span) const { return document.Text(span); }

    FixedWidths measure;
    TextDocument document;
    TextViewModel model{document, measure};
};

// Words are runs between blanks, tabs and line breaks; the blanks after a word come with it, as in an edit.
TEST_F(TextViewModelTest, DoubleClickPicksTheWordUnderThePoint) {
    constexpr std::size_t kRightOfRow = 999;
    const struct {
        std::u16string_view text;
        std::size_t row, at;  // the character pointed at, by its place in the row
        std::u16string_view selected;
    } cases[] = {
        {u"CQ TEST DE QQ9QQ/P, K", 0, 12, u"QQ9QQ/P, "},
        {u"CQ TEST DE QQ9QQ/P, K", 0, 16, u"QQ9QQ/P, "},
        {u"CQ TEST DE QQ9QQ/P, K", 0, 4, u"TEST "},
        {u"CQ TEST DE QQ9QQ/P, K", 0, 0, u"CQ "},
        {u"CQ  TEST", 0, 3, u"CQ  "},                 // on blanks: the word before them
        {u"CQ TEST DE QQ9QQ/P, K", 0, 20, u"K"},
        {u"CQ\r\n5NN 001 K", 1, 5, u"001 "},
        {u"AB\tCD E", 0, 3, u"CD "},                  // a tab separates words
        {u"AB\tCD E", 0, 2, u"AB\t"},
        {u"  CQ", 0, 0, u"  "},                       // blanks that start the row
        {u"5NN 001\r\nK", 0, kRightOfRow, u"001"},    // right of a row: its last word
        {u"A\rB", 0, 1, u"A"},                        // a lone CR separates words too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << Narrow(c.text) << " row " << c.row << " at " << c.at);
        SetText(c.text);
        const std::vector<int> edges = measure.Edges(document.Rows().Row(c.row));
        const long long x = c.at == kRightOfRow ? 500 : (edges[c.at] + edges[c.at + 1]) / 2;
        EXPECT_EQ(Narrow(Slice(model.DoubleClickSpan(c.row, x))), Narrow(c.selected));
    }
    SetText(u"CQ\r\n\r\nDE");
    EXPECT_EQ(model.DoubleClickSpan(1, 3), (TextSpan{4, 4})) << "an empty row: the caret at its start";
}

// Rows: 0 "XXXX XXXX" [0, 9), 1 "XXXXXXX" [11, 18), 2 "XX" [20, 22), 3 "XXXXXXXXXXXX" [24, 36).
TEST_F(TextViewModelTest, KeysMoveTheCaretAsInAnEdit) {
    SetText(u"XXXX XXXX\r\nXXXXXXX\r\nXX\r\nXXXXXXXXXXXX");
    const struct {
        const char* name;
        std::size_t from;
        CaretMove move;
        bool control;
        std::size_t to;
    } cases[] = {
        {"left", 2, CaretMove::Left, false, 1},
        {"left at the start", 0, CaretMove::Left, false, 0},
        {"left over a break", 11, CaretMove::Left, false, 9},
        {"left from between CR and LF", 10, CaretMove::Left, false, 9},
        {"right", 8, CaretMove::Right, false, 9},
        {"right over a break", 9, CaretMove::Right, false, 11},
        {"right at the end", 36, CaretMove::Right, false, 36},
        {"up keeps the x", 13, CaretMove::Up, false, 2},
        {"up on the first row", 2, CaretMove::Up, false, 2},
        {"down keeps the x", 7, CaretMove::Down, false, 18},
        {"down to a shorter row: its end", 16, CaretMove::Down, false, 22},
        {"down on the last row", 30, CaretMove::Down, false, 30},
        {"page down", 2, CaretMove::PageDown, false, 22},
        {"page up", 30, CaretMove::PageUp, false, 17},
        {"page up past the top", 13, CaretMove::PageUp, false, 2},
        {"home", 15, CaretMove::Home, false, 11},
        {"end", 15, CaretMove::End, false, 18},
        {"control home", 15, CaretMove::Home, true, 0},
        {"control end", 15, CaretMove::End, true, 36},
    };
    for (const auto& c : cases) {
        document.Select(c.from, c.from);
        EXPECT_EQ(model.MoveTarget(c.move, c.control, 2), c.to) << c.name;
    }
}

TEST_F(TextViewModelTest, SetSelArgumentsAreClampedAsTheEditControlDoes) {
    SetText(u"abc def\r\nxy");  // 11 characters
    document.Select(4, 6);
    const auto minusOne = static_cast<std::uint32_t>(-1);
    const struct {
        std::uint32_t start, end;
        TextSpan selection;
    } cases[] = {
        {5, 2, {5, 2}},               // backwards stays backwards: the caret at the end given
        {3, minusOne, {3, 11}},       // -1 is past any end
        {100, 200, {11, 11}},
        {minusOne, 0, {6, 6}},        // a start of -1 drops the selection and keeps the caret
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.SelectionFor(c.start, c.end), c.selection) << c.start << ", " << c.end;
}

// Rows are 10 pixels high and characters 6 wide; y counts from the top of row `top`.
TEST_F(TextViewModelTest, PointsFallOnRowsAndPositions) {
    SetText(u"CQ DE\r\nQQ9QQ\r\nK\r\n5NN");
    const struct {
        std::size_t top;
        long long y;
        std::size_t row;
    } rows[] = {
        {0, 0, 0}, {0, 9, 0}, {0, 10, 1}, {1, 25, 3},
        {2, -1, 1}, {2, -10, 1}, {2, -11, 0},  // above the top row: the rows before it
        {0, -50, 0}, {1, 1000, 3},             // never outside the text
    };
    for (const auto& r : rows) EXPECT_EQ(model.RowAt(r.top, r.y), r.row) << "top " << r.top << ", y " << r.y;

    const struct {
        std::size_t row;
        long long x;
        std::size_t position;
    } positions[] = {
        {0, -10, 0}, {0, 8, 1}, {0, 9, 2}, {0, 1000, 5},
        {1, 0, 7}, {1, 14, 9},
        {3, 1LL << 40, 20},  // far beyond any int
    };
    for (const auto& p : positions)
        EXPECT_EQ(model.PositionNear(p.row, p.x), p.position) << "row " << p.row << ", x " << p.x;
    EXPECT_EQ(model.CaretX(9), 12);
    EXPECT_EQ(model.CaretX(12), 30) << "at the end of its row";
}

// The character under a point is the one whose cell holds it, not the nearest boundary: a click on a
// word's last character is on that word. Rows: 0 "CQ DE" [0, 5), 1 "QQ9QQ" [7, 12), 2 "" [14, 14),
// 3 "5NN" [16, 19); y from the top of row `top`.
TEST_F(TextViewModelTest, ThePointsCharacterIsTheOneWhoseCellHoldsIt) {
    SetText(u"CQ DE\r\nQQ9QQ\r\n\r\n5NN");
    const struct {
        std::size_t top;
        long long y, x;
        std::optional<std::size_t> character;
    } cases[] = {
        {0, 0, 0, 0}, {0, 9, 5, 0}, {0, 5, 6, 1},  // the right half of a character is still that one
        {0, 5, 17, 2},                              // the blank between words
        {0, 15, 29, 11},                            // the last character of the second row
        {0, 15, 30, std::nullopt},                  // past a row's end
        {0, 25, 0, std::nullopt},                   // an empty row
        {1, 20, 12, 18},                            // counted from the top row shown
        {0, 40, 0, std::nullopt},                   // below the last row
        {0, -1, 0, std::nullopt},                   // above the top row shown
        {1, 0, -1, std::nullopt},                   // left of the text, in the margin
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.CharacterAt(c.top, c.y, c.x), c.character) << "top " << c.top << ", y " << c.y << ", x " << c.x;
    }
}

// The widest row seen only grows as rows change, until the whole text or the font is set again.
TEST_F(TextViewModelTest, TheWidestRowFollowsTheRowsThatChanged) {
    SetText(u"AB\r\nCD");
    EXPECT_EQ(model.Widest(), 12);
    {
        const TextDocument::HeldChanges once(document);
        document.ReplaceRow(1, u"CDE");
        document.AppendRow();
        document.ReplaceRow(2, u"WWWWWWWWWW");
    }
    EXPECT_EQ(model.Widest(), 60);

    document.ReplaceRow(2, u"");
    EXPECT_EQ(model.Widest(), 60) << "a row that goes leaves the width";
    measure.width = 3;
    model.Remeasure();
    EXPECT_EQ(model.Widest(), 9) << "a new font: every row again";
    SetText(u"Q");
    EXPECT_EQ(model.Widest(), 3) << "a new text: its rows alone";
}

TEST_F(TextViewModelTest, AChangeMeasuresOnlyTheRowsItTouches) {
    std::u16string text;
    for (int row = 0; row < 1000; ++row) text += u"CQ TEST DE QQ9QQ\r\n";
    SetText(text);
    measure.runsMeasured = 0;
    {
        const TextDocument::HeldChanges once(document);
        document.ReplaceRow(1000, u"5NN 001");
        document.AppendRow();
        document.ReplaceRow(1001, u"K");
    }
    EXPECT_EQ(measure.runsMeasured, 2);
}

// Many rows are measured together; the widest must be the one the rows one by one give, whichever
// row it is and whatever tabs and empty rows lie around it.
TEST_F(TextViewModelTest, ManyRowsAtOnceGiveTheWidestRowAsOneByOne) {
    const std::u16string wide = u"QQ9QQ/P 5NN 001 TU";
    const struct {
        const char* name;
        std::size_t at;
        std::u16string row;
    } cases[] = {
        {"first", 0, wide},
        {"middle", 20, wide},
        {"last", 39, wide},
        {"after an empty row", 21, wide},
        {"with a tab", 20, u"CQ\tTEST\tDE\tQQ9QQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::u16string> rows(40, u"CQ TEST");
        rows[c.at - (c.at == 21 ? 1 : 0)] = u"";
        rows[c.at] = c.row;
        std::u16string text;
        int widest = 0;
        for (const std::u16string& row : rows) {
            text += row + u"\r\n";
            SetText(row);
            widest = std::max(widest, model.Widest());
        }
        SetText(text);
        EXPECT_EQ(model.Widest(), widest);
    }
}

}  // namespace
}  // namespace corvane::ui
