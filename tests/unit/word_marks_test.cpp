// The RX pane's marked words: where they are in a row, which word a click is on, and what a Ctrl or
// Ctrl+Shift click on one puts into which field, as the pane's menu would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rx/pane_marks.h"
#include "rx/rx_ids.h"
#include "rx/rx_window.h"
#include "rx/word_marks.h"

namespace corvane::rx {
namespace {

using entry::WordKind;
using fields::Field;

TEST(WordMarks, EveryCallsignAndNumberOfARowAndNothingElse) {
    struct Case {
        const char* what;
        std::u16string_view row;
        std::vector<WordMark> marks;
    };
    using enum WordKind;
    const Case cases[] = {
        {"an exchange", u"QQ9QQ/P 5NN 014", {{0, 7, Callsign}, {8, 11, Number}, {12, 15, Number}}},
        {"plain words carry none", u"CQ TEST DE Q0XYZ K", {{11, 16, Callsign}}},
        {"words end at anything but a word character", u"<AA1AA>,599?", {{1, 6, Callsign}, {8, 11, Number}}},
        {"a letter from U+0080 up cuts a word", u"DL1\u00c4BC 5\u00c4NN", {{0, 3, Callsign}, {7, 8, Number}}},
        {"a word at both ends", u"599", {{0, 3, Number}}},
        {"a word is judged whole: the slash is its own", u"9A/QQ1QQ", {{0, 8, Callsign}}},
        {"nothing to mark", u"  CQ CQ  ", {}},
        {"an empty row", u"", {}},
    };
    std::vector<WordMark> marks{{9, 9, Callsign}};
    for (const Case& c : cases) {
        MarksOfRow(c.row, marks);
        EXPECT_EQ(marks, c.marks) << c.what;
    }
}

TEST(WordMarks, AClickFindsTheMarkedWordUnderIt) {
    const std::u16string_view row = u"DE QQ9QQ 5NN K";
    EXPECT_EQ(MarkAt(row, 3), (WordMark{3, 8, WordKind::Callsign}));
    EXPECT_EQ(MarkAt(row, 7), (WordMark{3, 8, WordKind::Callsign}));
    EXPECT_EQ(MarkAt(row, 9), (WordMark{9, 12, WordKind::Number}));
    EXPECT_EQ(MarkAt(row, 8), std::nullopt) << "the blank after it";
    EXPECT_EQ(MarkAt(row, 0), std::nullopt) << "a plain word";
    EXPECT_EQ(MarkAt(row, 13), std::nullopt) << "a plain word after the marks";
    EXPECT_EQ(MarkAt(row, 99), std::nullopt);
}

TEST(WordMarks, ACtrlClickPutsAWordIntoTheFieldOfItsKind) {
    struct Case {
        std::u16string_view word;
        ClickKeys keys;
        std::optional<FieldPick> pick;
    };
    const ClickKeys ctrl{.control = true}, ctrlShift{.control = true, .shift = true}, shift{.shift = true};
    const Case cases[] = {
        {u"QQ9QQ/P", ctrl, FieldPick{Field::CallHRD, u"QQ9QQ/P"}},
        {u"QQ9QQ/P", ctrlShift, FieldPick{Field::CallWKD, u"QQ9QQ/P"}},
        {u"5NN", ctrl, FieldPick{Field::NR1, u"522"}},
        {u"0T1", ctrlShift, FieldPick{Field::NR2, u"001"}},
        {u"N1A", ctrl, FieldPick{Field::NR1, u"211"}},
        {u"dl1abc", ctrl, FieldPick{Field::CallHRD, u"dl1abc"}},
        {u"TEST", ctrl, std::nullopt},
        {u"5nn", ctrlShift, std::nullopt},
        {u"QQ9QQ", shift, std::nullopt},
        {u"599", ClickKeys{}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickOfWord(c.word, c.keys), c.pick) << std::string(c.word.begin(), c.word.end());
    }
}

// What the pane's view is given for the rows it paints: each marked word as a span of its kind, each
// kind in the theme's colour for it over a line of its own; without a theme the lines alone.
TEST(PaneMarks, TheViewDrawsEachKindInItsColourOverItsOwnLine) {
    const ui::ThemePalette& palette = *ui::FindTheme(ui::kCorvaneTheme);
    const PaneMarks themed(&palette), plain;
    std::vector<ui::MarkedSpan> spans{{1, 2, 7}};
    themed.MarksOf(4, u"DE QQ9QQ/P 5NN K", spans);
    const int call = static_cast<int>(WordKind::Callsign), number = static_cast<int>(WordKind::Number);
    EXPECT_EQ(spans, (std::vector<ui::MarkedSpan>{{3, 10, call}, {11, 14, number}}));
    themed.MarksOf(5, u"TEST", spans);
    EXPECT_TRUE(spans.empty()) << "nothing of the row before stays";

    EXPECT_EQ(themed.LookOf(call), (ui::MarkLook{palette.markCall, ui::Underline::Solid}));
    EXPECT_EQ(themed.LookOf(number), (ui::MarkLook{palette.markNumber, ui::Underline::Dotted}));
    EXPECT_EQ(plain.LookOf(call), (ui::MarkLook{std::nullopt, ui::Underline::Solid}));
    EXPECT_EQ(plain.LookOf(number), (ui::MarkLook{std::nullopt, ui::Underline::Dotted}));
    EXPECT_EQ(themed.LookOf(0), ui::MarkLook{});
}

}  // namespace
}  // namespace corvane::rx
