// The rows of a multi-line text as each row's change leaves them, held against the plain text edited
// the same way.
#include <gtest/gtest.h>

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
    EXPECT_EQ(rows.Text(), text);
}

TEST(TextRows, NoTextIsOneEmptyRow) { ExpectRowsOf(TextRows(), u""); }

// Rows replaced and appended at random, held against the plain text edited the same way.
TEST(TextRows, RowChangesKeepTheRowsOfTheEditedText) {
    // A fixed seed: the same edits every run, so that a failure replays as it came.
    std::mt19937 random(22);
    const std::u16string pieces[] = {u"CQ", u" ", u"\r", u"\n", u"5NN", u""};
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    TextRows rows;
    std::u16string text;
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::size_t last = rows.RowCount() - 1;
        TextRows::Change change;
        if (pick(3) == 0 && text.size() < 400) {
            change = rows.AppendRow();
            text += u"\r\n";
            EXPECT_EQ(change.first, last + 1);
            EXPECT_EQ(change.oldRows, 0u);
        } else {
            const std::size_t row = pick(rows.RowCount());
            // A lone CR or LF, but no pair: a row holds no break of its own.
            std::u16string insert = pieces[pick(std::size(pieces))] + pieces[pick(std::size(pieces))];
            if (insert.find(TextRows::kBreak) != std::u16string::npos) insert = u"X";
            text.replace(rows.RowStart(row), rows.RowEnd(row) - rows.RowStart(row), insert);
            change = rows.ReplaceRow(row, insert);
            EXPECT_EQ(change.first, row);
            EXPECT_EQ(change.oldRows, 1u);
        }
        EXPECT_EQ(change.newRows, 1u);
        ExpectRowsOf(rows, text);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace corvane::ui
