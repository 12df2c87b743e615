// The document a text view shows: what its view is told of each change, once for changes held
// together however many rows they touched, and the selection kept within the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/fake_text_view.h"
#include "ui/text_document.h"

namespace corvane::ui {
namespace {

class TextDocumentTest : public ::testing::Test {
protected:
    std::u16string All() const { return std::u16string(document.Rows().Text()); }

    TextDocument document;
    fakes::FakeTextView view{document};
};

TEST_F(TextDocumentTest, EachChangeIsToldWithItsRowsAndWhereTheSelectionWas) {
    document.ReplaceRow(0, u"CQ");
    document.AppendRow();
    document.Select(1, 2);
    document.ReplaceRow(1, u"DE");
    document.Select(1, 2);  // the same selection again tells nothing
    ASSERT_EQ(view.told.size(), 4u);
    EXPECT_EQ(view.told[0].rows->first, 0u);
    EXPECT_EQ(view.told[0].rows->oldRows, 1u);
    EXPECT_EQ(view.told[0].rows->newRows, 1u);
    EXPECT_EQ(view.told[1].rows->first, 1u) << "a row appended after the last";
    EXPECT_EQ(view.told[1].rows->oldRows, 0u);
    EXPECT_EQ(view.told[1].rows->newRows, 1u);
    EXPECT_FALSE(view.told[2].rows) << "a selection alone moves no rows";
    EXPECT_EQ(view.told[2].selectionBefore, (TextSpan{0, 0}));
    EXPECT_EQ(view.told[3].rows->first, 1u);
    EXPECT_EQ(view.told[3].selectionBefore, (TextSpan{1, 2}));
    EXPECT_EQ(All(), u"CQ\r\nDE");
    EXPECT_EQ(document.SelectedText(), u"Q");
}

// Changes held together reach the view as one: every row they touched from the first on, in the
// rows as they were before and as they are after.
TEST_F(TextDocumentTest, HeldChangesAreToldOnceAsOneRangeOfRows) {
    const struct {
        const char* name;
        std::function<void(TextDocument&)> changes;
        TextRows::Change told;
        std::u16string_view text;
    } cases[] = {
        {"one row replaced", [](TextDocument& d) { d.ReplaceRow(1, u"BB"); }, {1, 1, 1}, u"A\r\nBB\r\nC\r\nD"},
        {"the last row, then rows after it",
         [](TextDocument& d) {
             d.ReplaceRow(3, u"DD");
             d.AppendRow();
             d.ReplaceRow(4, u"E");
             d.AppendRow();
         },
         {3, 1, 3}, u"A\r\nB\r\nC\r\nDD\r\nE\r\n"},
        {"a row, then one before it",
         [](TextDocument& d) {
             d.ReplaceRow(2, u"X");
             d.ReplaceRow(0, u"Y");
         },
         {0, 3, 3}, u"Y\r\nB\r\nX\r\nD"},
        {"rows appended, then an earlier row",
         [](TextDocument& d) {
             d.AppendRow();
             d.AppendRow();
             d.ReplaceRow(1, u"X");
         },
         {1, 3, 5}, u"A\r\nX\r\nC\r\nD\r\n\r\n"},
        {"a row after the whole text went", [](TextDocument& d) {
             d.Clear();
             d.ReplaceRow(0, u"Z");
         },
         {0, 4, 1}, u"Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::ShowText(document, u"A\r\nB\r\nC\r\nD");
        document.Select(1, 2);
        view.told.clear();
        {
            const TextDocument::HeldChanges held(document);
            const TextDocument::HeldChanges heldAgain(document);  // held twice: told when the last ends
            c.changes(document);
            document.Select(0, 0);
            EXPECT_TRUE(view.told.empty()) << "nothing is told while held";
        }
        EXPECT_EQ(All(), c.text);
        ASSERT_EQ(view.told.size(), 1u);
        ASSERT_TRUE(view.told[0].rows);
        EXPECT_EQ(view.told[0].rows->first, c.told.first);
        EXPECT_EQ(view.told[0].rows->oldRows, c.told.oldRows);
        EXPECT_EQ(view.told[0].rows->newRows, c.told.newRows);
        EXPECT_EQ(view.told[0].selectionBefore, (TextSpan{1, 2}));
    }
}

TEST_F(TextDocumentTest, TheSelectionStaysWithinTheText) {
    document.ReplaceRow(0, u"CQ TEST DE");
    document.Select(99, 3);
    EXPECT_EQ(document.Anchor(), 10u) << "past the end means the end";
    EXPECT_EQ(document.SelStart(), 3u);
    EXPECT_EQ(document.SelectedText(), u"TEST DE");
    document.ReplaceRow(0, u"CQ");
    EXPECT_EQ(document.Selection(), (TextSpan{2, 2}));
    document.Select(0, 2);
    document.Clear();
    EXPECT_EQ(document.Selection(), (TextSpan{0, 0}));
    EXPECT_EQ(document.Rows().RowCount(), 1u) << "no text is one empty row";
    ASSERT_TRUE(view.told.back().rows);
    EXPECT_EQ(view.told.back().selectionBefore, (TextSpan{0, 2}));
}

TEST_F(TextDocumentTest, AViewThatLeftHearsNothing) {
    document.HideCaret();
    EXPECT_EQ(view.caretHides, 1);
    document.SetObserver(nullptr);
    document.HideCaret();
    document.ReplaceRow(0, u"CQ");
    EXPECT_EQ(view.caretHides, 1);
    EXPECT_TRUE(view.told.empty());
    document.SetObserver(&view);
}

}  // namespace
}  // namespace corvane::ui
