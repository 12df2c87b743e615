// The text view's logic without a window: row widths with tabs, the word a double-click picks, where
// the keys move the caret, the edit control's line queries and which point falls on which position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

std::u16string Slice(const TextViewModel& model, TextSpan span) {
    std::u16string text;
    model.Text().Copy(span.from, span.to, std::back_inserter(text));
    return text;
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.row));
        EXPECT_EQ(measure.Edges(c.row), c.edges);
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

class TextViewModelTest : public ::testing::Test {
protected:
    FixedWidths measure;
    TextViewModel model{measure};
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
        model.SetText(c.text);
        const std::vector<int> edges = measure.Edges(model.Text().Row(c.row));
        const long long x = c.at == kRightOfRow ? 500 : (edges[c.at] + edges[c.at + 1]) / 2;
        EXPECT_EQ(Narrow(Slice(model, model.WordAt(c.row, x))), Narrow(c.selected));
    }
    model.SetText(u"CQ\r\n\r\nDE");
    EXPECT_EQ(model.WordAt(1, 3), (TextSpan{4, 4})) << "an empty row: the caret at its start";
}

// Rows: 0 "XXXX XXXX" [0, 9), 1 "XXXXXXX" [11, 18), 2 "XX" [20, 22), 3 "XXXXXXXXXXXX" [24, 36).
TEST_F(TextViewModelTest, KeysMoveTheCaretAsInAnEdit) {
    model.SetText(u"XXXX XXXX\r\nXXXXXXX\r\nXX\r\nXXXXXXXXXXXX");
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
        model.Select(c.from, c.from);
        EXPECT_EQ(model.MoveTarget(c.move, c.control, 2), c.to) << c.name;
    }
}

TEST_F(TextViewModelTest, LineQueriesAnswerAsTheEditControl) {
    model.SetText(u"abc def\r\nxy");
    model.Select(10, 10);
    EXPECT_EQ(model.LineIndex(-1), 9) << "the caret's row";
    EXPECT_EQ(model.LineIndex(0), 0);
    EXPECT_EQ(model.LineIndex(1), 9);
    EXPECT_EQ(model.LineIndex(2), -1) << "past the last row";
    const struct {
        long long position;
        std::size_t length, row;
    } positions[] = {
        {0, 7, 0}, {7, 7, 0}, {8, 7, 0},  // between CR and LF: still the first row
        {9, 2, 1}, {11, 2, 1},            // the end of the text
        {12, 0, 1},                       // past the end: no length, the last row
    };
    for (const auto& p : positions) {
        EXPECT_EQ(model.LineLength(p.position), p.length) << p.position;
        EXPECT_EQ(model.LineFromChar(p.position), p.row) << p.position;
    }

    // The selection forms: its rows' characters outside it; the row where it starts, else the caret's.
    const struct {
        std::u16string_view text;
        std::size_t anchor, caret;
        std::size_t unselected, row;
    } selections[] = {
        {u"abc def\r\nxy", 5, 2, 4, 0},
        {u"hello world", 8, 2, 5, 0},
        {u"ab\r\ncd\r\nef", 9, 3, 3, 0},
        {u"ab\r\ncd\r\nef", 5, 9, 2, 1},
        {u"ab\r\ncd", 5, 5, 2, 1},
    };
    for (const auto& s : selections) {
        SCOPED_TRACE(testing::Message() << Narrow(s.text) << " " << s.anchor << " to " << s.caret);
        model.SetText(s.text);
        model.Select(s.anchor, s.caret);
        EXPECT_EQ(model.LineLength(-1), s.unselected);
        EXPECT_EQ(model.LineFromChar(-1), s.row);
    }
}

TEST_F(TextViewModelTest, SetSelArgumentsAreClampedAsTheEditControlDoes) {
    model.SetText(u"abc def\r\nxy");  // 11 characters
    model.Select(4, 6);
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
    model.SetText(u"CQ DE\r\nQQ9QQ\r\nK\r\n5NN");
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

// The replaced rows come back so a window can redraw just those; the widest row seen only grows until
// the text or the font is set again.
TEST_F(TextViewModelTest, ReplacingTellsWhichRowsChangedAndTracksTheWidestRow) {
    model.SetText(u"AB\r\nCD");
    EXPECT_EQ(model.Widest(), 12);
    model.Select(6, 6);
    const TextRows::Change change = model.ReplaceSelection(u"E\r\nWWWWWWWWWW");
    EXPECT_EQ(change.first, 1u);
    EXPECT_EQ(change.oldRows, 1u);
    EXPECT_EQ(change.newRows, 2u);
    EXPECT_EQ(model.Caret(), 19u) << "after the inserted text";
    EXPECT_EQ(model.Anchor(), 19u);
    EXPECT_EQ(model.Widest(), 60);

    model.Select(9, 19);
    model.ReplaceSelection(u"");
    EXPECT_EQ(model.Widest(), 60) << "a row that goes leaves the width";
    measure.width = 3;
    model.Remeasure();
    EXPECT_EQ(model.Widest(), 9) << "a new font: every row again";
    model.SetText(u"Q");
    EXPECT_EQ(model.Widest(), 3);
    EXPECT_EQ(model.Caret(), 0u);
}

TEST_F(TextViewModelTest, AReplaceMeasuresOnlyTheRowsItTouches) {
    std::u16string text;
    for (int row = 0; row < 1000; ++row) text += u"CQ TEST DE QQ9QQ\r\n";
    model.SetText(text);
    model.Select(text.size(), text.size());
    measure.runsMeasured = 0;
    model.ReplaceSelection(u"5NN 001\r\nK");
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
            model.SetText(row);
            widest = std::max(widest, model.Widest());
        }
        model.SetText(u"");
        model.ReplaceSelection(text);
        EXPECT_EQ(model.Widest(), widest);
        model.SetText(text);
        EXPECT_EQ(model.Widest(), widest);
    }
}

}  // namespace
}  // namespace corvane::ui
