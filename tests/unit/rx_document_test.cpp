// The RX pane's document: chunks laid into it as transcripts, what its view is told of a chunk, and
// the word a pick takes at a position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_text_view.h"
#include "fakes/rx_document_lines.h"
#include "rx/rx_document.h"

namespace corvane::rx {
namespace {

using namespace std::string_literals;

const std::u16string k60(60, u'A');
const std::u16string k61(61, u'A');

// Chunks in, one per call; out, the pane's whole text with the caret marked by "^".
struct Transcript {
    const char* what;
    std::vector<std::u16string> chunks;
    std::u16string shown;
};

TEST(AddRxText, Transcripts) {
    const Transcript transcripts[] = {
        {"letters into an empty pane", {u"CQ"}, u"CQ\r^\n"},
        {"the next chunk continues the line", {u"CQ", u" DE", u" QQ9QQ"}, u"CQ DE QQ9QQ\r^\n"},
        {"a break into an empty pane counts", {u"\r\nCQ"}, u"\r\nCQ\r^\n"},
        {"also when CR, LF and letters come one by one", {u"\r", u"\n", u"CQ"}, u"\r\nCQ\r^\n"},
        {"CR ending a chunk, LF starting the next: one break", {u"AB\r", u"\nCD"}, u"AB\r\nCD\r^\n"},
        {"every run of CR and LF is one break", {u"A\n\rB\r\r\n\nC"}, u"A\r\nB\r\nC\r^\n"},
        {"a break leaves the caret on the new empty line", {u"AB\r\n"}, u"AB\r\n\r^\n"},
        {"backspaces stay within the line", {u"ONE\r\nAB\b\b\b"}, u"ONE\r\n\r^\n"},
        {"also when they come in the next chunk", {u"ONE\r\nAB", u"\b\b\b"}, u"ONE\r\n\r^\n"},
        {"a backspace separates two breaks", {u"AB\r\n\b\r\nC"}, u"AB\r\n\r\nC\r^\n"},
        {"a backspace takes the last character only", {u"CQX\b DE"}, u"CQ DE\r^\n"},
        {"a NUL between CR and LF makes an empty line", {u"A\r", u"\0\nB"s}, u"A\r\n\r\nB\r^\n"},
        {"tab and other control characters disappear", {u"A\tB\x01\x1f\x1b" u"C"}, u"ABC\r^\n"},
        {"127 and above are shown as they are", {u"\x7f\u00e9\u0428\uffff"}, u"\x7f\u00e9\u0428\uffff\r^\n"},
        {"a space at 60 characters is kept, the next one wraps", {k60 + u"  X"}, k60 + u" \r\nX\r^\n"},
        {"the wrapping space appears in neither line", {k61 + u" B"}, k61 + u"\r\nB\r^\n"},
        {"a wrap counts the line from the previous chunk", {k61, u" B"}, k61 + u"\r\nB\r^\n"},
        {"a wrap is not a break: a break right after it ends an empty line", {k61 + u" \r\nB"}, k61 + u"\r\n\r\nB\r^\n"},
        {"a space at 60 characters kept across chunks, the next one wraps", {k60, u" ", u" X"}, k60 + u" \r\nX\r^\n"},
        {"a chunk ending with the wrapping space", {k61 + u" "}, k61 + u"\r\n\r^\n"},
        {"a space right after a wrap is kept", {k61 + u"  B"}, k61 + u"\r\n B\r^\n"},
        {"one chunk wraps twice", {k61 + u" " + k61 + u" C"}, k61 + u"\r\n" + k61 + u"\r\nC\r^\n"},
        {"the wrap length counts the continued line", {std::u16string(58, u'A'), u"B C D E"},
         std::u16string(58, u'A') + u"B C\r\nD E\r^\n"},
        {"a dropped character before the wrapping space", {k61 + u"\x01 B"}, k61 + u"\r\nB\r^\n"},
        {"a backspace right after a wrap stays on the new line", {k61 + u" \bB"}, k61 + u"\r\nB\r^\n"},
        {"a backspace brings the line back under the wrap length", {k61 + u"\b X"}, k60 + u" X\r^\n"},
        {"200 characters without a space stay on one line", {std::u16string(200, u'E')},
         std::u16string(200, u'E') + u"\r^\n"},
        {"an empty chunk keeps a pending break pending", {u"A\r", u"", u"\nB"}, u"A\r\nB\r^\n"},
    };
    for (const auto& t : transcripts) {
        SCOPED_TRACE(t.what);
        RxDocument pane;
        fakes::FakeTextView view(pane.Text());
        for (const auto& chunk : t.chunks) pane.AddRxText(chunk);
        EXPECT_EQ(view.Shown(), t.shown);
        for (std::size_t i = 0; i < pane.LineCount(); ++i)
            EXPECT_EQ(pane.Line(i).find_first_of(u"\r\n"), std::u16string::npos) << "a line holds no line break";
        EXPECT_FALSE(pane.Text().HasSelection()) << "the caret is an empty selection";
    }
}

TEST(AddRxText, AnEmptyChunkTouchesNothing) {
    RxDocument pane;
    pane.AddRxText(u"CQ\r\nDE");
    pane.Text().Select(1, 1);
    fakes::FakeTextView view(pane.Text());
    pane.AddRxText(u"");
    EXPECT_EQ(view.Shown(), u"C^Q\r\nDE\r\n");
    EXPECT_TRUE(view.told.empty());
}

// Hours of text in the pane must not make a chunk dearer: its view redraws and measures only the rows
// from the line under assembly on, once, with the caret set.
TEST(AddRxText, AChunkChangesOnlyTheRowsFromTheLineUnderAssemblyAndIsToldOnce) {
    RxDocument pane;
    std::u16string hours;
    for (int i = 0; i < 4999; ++i) hours += u"CQ CQ DE QQ9QQ\r\n";
    pane.AddRxText(hours + u"QQ9");
    pane.Text().Select(0, 2);
    fakes::FakeTextView view(pane.Text());
    pane.AddRxText(u"QQ/P\r\nTU");
    ASSERT_EQ(view.told.size(), 1u);
    ASSERT_TRUE(view.told[0].rows);
    // Line 4999 and the empty row under it became line 4999, line 5000 and the empty row.
    EXPECT_EQ(view.told[0].rows->first, 4999u);
    EXPECT_EQ(view.told[0].rows->oldRows, 2u);
    EXPECT_EQ(view.told[0].rows->newRows, 3u);
    EXPECT_EQ(view.told[0].selectionBefore, (ui::TextSpan{0, 2})) << "so the view redraws the rows it left";
    EXPECT_EQ(pane.Line(4998), u"CQ CQ DE QQ9QQ");
    EXPECT_EQ(pane.Line(4999), u"QQ9QQ/P");
    EXPECT_EQ(pane.Line(5000), u"TU");
    EXPECT_EQ(pane.Text().Caret(), pane.Text().Length() - 1);

    view.told.clear();
    pane.AddRxText(u" 5NN");
    ASSERT_EQ(view.RowChanges().size(), 1u);
    EXPECT_EQ(view.RowChanges()[0].first, 5000u) << "a chunk that continues the line changes that line alone";
    EXPECT_EQ(view.RowChanges()[0].oldRows, 1u);
    EXPECT_EQ(view.RowChanges()[0].newRows, 1u);
}

TEST(AddRxText, AClearedPaneForgetsAPendingBreak) {
    RxDocument pane, kept;
    fakes::FakeTextView view(pane.Text()), keptView(kept.Text());
    for (RxDocument* each : {&pane, &kept}) each->AddRxText(u"A\r");
    kept.AddRxText(u"\nB");
    EXPECT_EQ(keptView.Shown(), u"A\r\nB\r^\n") << "uncleared, the LF belongs to the break before";
    pane.Clear();
    EXPECT_EQ(view.Shown(), u"^");
    EXPECT_EQ(pane.LineCount(), 0u);
    pane.AddRxText(u"\nB");
    EXPECT_EQ(view.Shown(), u"\r\nB\r^\n");
}

TEST(AddRxText, AnEmptyPaneHasNoLines) {
    RxDocument pane;
    EXPECT_EQ(pane.LineCount(), 0u);
    EXPECT_EQ(pane.Text().Length(), 0u);
    pane.AddRxText(u"\r\n");
    EXPECT_EQ(fakes::LinesOf(pane), (std::vector<std::u16string>{u"", u""}));
}

TEST(WordAt, APositionOfTheWholeText) {
    const struct {
        std::u16string_view text;
        std::size_t start;
        std::u16string_view word;
    } cases[] = {
        {u"CQ DE QQ9QQ/P K", 6, u"QQ9QQ/P"},
        {u"CQ DE QQ9QQ/P K", 12, u"QQ9QQ/P"},  // from inside, back to its start
        {u"DE ?QQ9 K", 3, u"?QQ9"},            // the first character whatever it is
        {u"CQ\r\nDE", 4, u"DE"},
        {u"CQ\r\nDE", 2, u"CQ"},               // from a row's end, back over its word
        {u"CQ \r\nDE", 4, u"\nDE"},            // between CR and LF, the LF begins the word
        {u"CQ DE", 5, u"DE"},                  // at the text's end
        {u"CQ ", 3, u""},
        {u"", 0, u""},
        {u"CQ", 99, u"CQ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordAt(c.text, c.start), c.word) << std::string(c.text.begin(), c.text.end()) << " at " << c.start;
    }
    RxDocument pane;
    pane.AddRxText(u"CQ TEST\r\nDE QQ9QQ/P K");
    EXPECT_EQ(pane.WordAt(12), u"QQ9QQ/P") << "the document answers by the same rule, over its text";
}

}  // namespace
}  // namespace corvane::rx
