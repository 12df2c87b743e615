// The RX pane over the text view under Wine: the same chunks give the same lines, whole text and caret
// as the pane the text flow is specified against, the control's extra empty row hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "fakes/fake_rx_pane.h"
#include "rx/rx_text_flow.h"
#include "rx/win32/edit_pane.h"
#include "ui/win32/text_view.h"

namespace corvane {
namespace {

class EditPaneSeam : public ::testing::Test {
protected:
    void SetUp() override {
        ui::win32::RegisterTextViewClass();
        edit = CreateWindowExW(0, ui::win32::kTextViewClass, L"",
                               WS_OVERLAPPEDWINDOW | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                   WS_VSCROLL | WS_HSCROLL,
                               0, 0, 574, 142, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        pane.Attach(edit);
    }
    void TearDown() override { DestroyWindow(edit); }
    std::size_t Caret() const {
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, end) << "the caret is an empty selection";
        return start;
    }

    HWND edit = nullptr;
    win32::EditPane pane;
};

TEST_F(EditPaneSeam, AnEmptyControlIsAPaneWithoutLines) {
    EXPECT_EQ(pane.LineCount(), 0u);
    EXPECT_EQ(pane.WholeTextLength(), 0u);
}

TEST_F(EditPaneSeam, ChunksGiveWhatTheSpecifiedPaneGives) {
    const std::vector<std::vector<std::u16string>> sessions = {
        {u"\r\nCQ"},
        {u"CQ TEST DE QQ9QQ/P", u" QQ9QQ/P K\r", u"\n5NN 001\r\n\r\nTU"},
        {u"AB\b\b\bC", u"\b\r\x01\n"},
        {std::u16string(200, u'X') + u" " + std::u16string(70, u'Y') + u" Z"},
        {std::u16string(60, u'A') + u"  B", u"\x0428\x00e9"},
    };
    for (const auto& chunks : sessions) {
        SCOPED_TRACE(std::string(chunks.front().begin(), chunks.front().begin() + std::min<std::size_t>(12, chunks.front().size())));
        SetWindowTextW(edit, L"");
        rx::RxTextFlow real, specified;
        fakes::FakeRxPane expected;
        for (const auto& chunk : chunks) {
            real.AddRxText(pane, chunk);
            specified.AddRxText(expected, chunk);
        }
        EXPECT_EQ(pane.WholeText(), expected.WholeText());
        ASSERT_EQ(pane.LineCount(), expected.LineCount());
        for (std::size_t i = 0; i < expected.LineCount(); ++i) EXPECT_EQ(pane.Line(i), expected.lines[i]) << "line " << i;
        EXPECT_EQ(Caret(), expected.caret);
    }
}

// An edit control's default limit would stop the text at about 32,000 characters without a word, and
// its cost per line grows with the text; the view takes a contest weekend's text line by line.
TEST_F(EditPaneSeam, TakesTwoMegabytesAndStillGrows) {
    rx::RxTextFlow flow;
    const std::u16string line = std::u16string(58, u'K') + u"\r\n";
    std::u16string block;
    while (block.size() < 64 * 1024) block += line;
    for (int i = 0; i < 32; ++i) flow.AddRxText(pane, block);
    const std::size_t before = pane.WholeTextLength();
    ASSERT_GT(before, 2u * 1024 * 1024);
    flow.AddRxText(pane, u"QQ9QQ/P 5NN");
    EXPECT_EQ(pane.Line(pane.LineCount() - 1), u"QQ9QQ/P 5NN");
    EXPECT_EQ(pane.WholeTextLength(), before + 11);
}

}  // namespace
}  // namespace corvane
