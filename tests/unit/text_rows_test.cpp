// The rows of a multi-line text after each replace, held against the plain text edited the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ui/text_rows.h"

namespace corvane::ui {
namespace {

std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text) {
        if (c == u'\r') narrow += "\\r";
        else if (c == u'\n') narrow += "\\n";
        else narrow += static_cast<char>(c);
    }
    return narrow;
}

// The rows as an edit control shows them: cut at each CR LF pair, a lone CR or LF kept in its row.
std::vector<std::u16string> RowsOf(std::u16string_view text) {
    std::vector<std::u16string> rows(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.emplace_back();
            ++i;
        } else {
            rows.back() += text[i];
        }
    }
    return rows;
}

// Every row, every row's start, the length and the text read back, as the plain text says.
void ExpectRowsOf(const TextRows& rows, const std::u16string& text) {
    const std::vector<std::u16string> expected = RowsOf(text);
    ASSERT_EQ(rows.RowCount(), expected.size()) << Narrow(text);
    std::size_t start = 0;
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(rows.Row(row), expected[row]) << "row " << row << " of " << Narrow(text);
        EXPECT_EQ(rows.RowStart(row), start) << "row " << row << " of " << Narrow(text);
        start += expected[row].size() + 2;
    }
    EXPECT_EQ(rows.Length(), text.size());
    std::u16string copied;
    rows.Copy(0, text.size(), std::back_inserter(copied));
    EXPECT_EQ(copied, text);
}

struct ReplaceCase {
    const char* name;
    std::u16string text;
    std::size_t from, to;
    std::u16string insert;
    TextRows::Change change;
};

TEST(TextRows, EachReplaceLeavesTheRowsOfTheEditedText) {
    const ReplaceCase cases[] = {
        {"inside a row", u"CQ TEST\r\nDE", 3, 7, u"DX", {0, 1, 1}},
        {"a break inserted makes rows", u"AB\r\nCD", 5, 5, u"1\r\n2\r\n3", {1, 1, 3}},
        {"across rows joins them", u"one\r\ntwo\r\nthree", 2, 10, u"-", {0, 3, 1}},
        {"a whole row goes with its break", u"a\r\nb\r\nc", 3, 6, u"", {1, 2, 1}},
        {"an end between CR and LF cuts the break", u"ab\r\ncd", 1, 3, u"", {0, 2, 1}},
        {"a start between CR and LF", u"ab\r\ncd", 3, 4, u"X", {0, 2, 1}},
        {"an append after a final break", u"CQ\r\n", 4, 4, u"DE", {1, 1, 1}},
        {"a lone LF and CR stay in their rows", u"a\nb", 1, 2, u"\r", {0, 1, 1}},
        {"a CR before a LF already there makes a break", u"ab\ncd\r\nef", 2, 2, u"\r", {0, 1, 2}},
        {"everything replaced", u"one\r\ntwo\r\n", 0, 10, u"new", {0, 3, 1}},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextRows rows;
        rows.Assign(c.text);
        const TextRows::Change change = rows.Replace(c.from, c.to, c.insert);
        std::u16string text = c.text;
        text.replace(c.from, c.to - c.from, c.insert);
        ExpectRowsOf(rows, text);
        EXPECT_EQ(change.first, c.change.first);
        EXPECT_EQ(change.oldRows, c.change.oldRows);
        EXPECT_EQ(change.newRows, c.change.newRows);
    }
}

TEST(TextRows, RandomReplacesKeepTheRowsOfTheEditedText) {
    // A fixed seed: the same edits every run, so that a failure replays as it came.
    std::mt19937 random(22);
    const std::u16string pieces[] = {u"CQ", u" ", u"\r\n", u"\r", u"\n", u"5NN\r\n", u"\r\n\r\n", u""};
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    TextRows rows;
    std::u16string text;
    for (int step = 0; step < 2000; ++step) {
        std::size_t from = pick(text.size() + 1), to = pick(text.size() + 1);
        if (from > to) std::swap(from, to);
        std::u16string insert = pieces[pick(std::size(pieces))] + pieces[pick(std::size(pieces))];
        if (text.size() > 200) insert.clear();
        rows.Replace(from, to, insert);
        text.replace(from, to - from, insert);
        SCOPED_TRACE("step " + std::to_string(step));
        ExpectRowsOf(rows, text);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace corvane::ui
