// The RX pane over the text view under Wine: the same chunks give the same lines, whole text and caret
// as the pane the text flow is specified against, the control's extra empty row hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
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

// The pane's calls passed on one by one: its lock never reaches the pane beneath.
class OneByOne : public rx::RxPane {
public:
    explicit OneByOne(rx::RxPane& pane) : pane_(pane) {}
    std::size_t LineCount() const override { return pane_.LineCount(); }
    std::u16string Line(std::size_t index) const override { return pane_.Line(index); }
    void ReplaceLine(std::size_t index, std::u16string_view text) override { pane_.ReplaceLine(index, text); }
    void AppendEmptyLine() override { pane_.AppendEmptyLine(); }
    std::u16string WholeText() const override { return pane_.WholeText(); }
    std::size_t WholeTextLength() const override { return pane_.WholeTextLength(); }
    void SetCaret(std::size_t position) override { pane_.SetCaret(position); }

private:
    rx::RxPane& pane_;
};

// What a chunk leaves in the view, apart from its pixels.
struct ViewState {
    std::u16string text;
    DWORD selStart = 0, selEnd = 0;
    LRESULT firstVisible = 0;
    int vMax = 0, vPos = 0, hMax = 0, hPos = 0;
    bool operator==(const ViewState&) const = default;
};

void PrintTo(const ViewState& s, std::ostream* out) {
    *out << "length " << s.text.size() << ", selection " << s.selStart << "-" << s.selEnd << ", first row "
         << s.firstVisible << ", vertical " << s.vPos << "/" << s.vMax << ", sideways " << s.hPos << "/" << s.hMax;
}

ViewState StateOf(HWND view, const win32::EditPane& pane) {
    ViewState state{pane.WholeText()};
    SendMessageW(view, EM_GETSEL, reinterpret_cast<WPARAM>(&state.selStart), reinterpret_cast<LPARAM>(&state.selEnd));
    state.firstVisible = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(view, SB_VERT, &info);
    state.vMax = info.nMax;
    state.vPos = info.nPos;
    GetScrollInfo(view, SB_HORZ, &info);
    state.hMax = info.nMax;
    state.hPos = info.nPos;
    return state;
}

// A chunk reaches the view as one change; the view must end where the pane's calls one by one leave it:
// the same text, caret, first row and scroll bars.
TEST_F(EditPaneSeam, AChunkAtOnceEndsWhereItsLinesOneByOneEnd) {
    HWND other = CreateWindowExW(0, ui::win32::kTextViewClass, L"",
                                 WS_OVERLAPPEDWINDOW | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                     WS_VSCROLL | WS_HSCROLL,
                                 0, 0, 574, 142, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    win32::EditPane otherPane;
    otherPane.Attach(other);
    OneByOne oneByOne(otherPane);
    std::u16string many;
    for (int i = 0; i < 30; ++i) many += u"CQ TEST DE QQ9QQ/P " + std::u16string(i % 7 == 0 ? 90 : 3, u'K') + u"\r\n";
    const std::u16string wide = std::u16string(150, u'W');
    const std::vector<std::vector<std::u16string>> sessions = {
        {u"\r\nCQ"},
        {many, u"TU 5NN"},
        {many + wide},
        {wide, u" " + wide + u"\r\n"},
        {wide + u"\r\n" + wide, u"\b\b\b"},
        {many, u"QQ9QQ", u" DE"},
        {u"AB\r\n\r\n", many + u"\r\n"},
    };
    for (const auto& chunks : sessions) {
        SCOPED_TRACE(std::string(chunks.front().begin(), chunks.front().begin() + std::min<std::size_t>(12, chunks.front().size())));
        SetWindowTextW(edit, L"");
        SetWindowTextW(other, L"");
        rx::RxTextFlow atOnce, lineByLine;
        for (const auto& chunk : chunks) {
            atOnce.AddRxText(pane, chunk);
            lineByLine.AddRxText(oneByOne, chunk);
            EXPECT_EQ(StateOf(edit, pane), StateOf(other, otherPane));
        }
    }
    DestroyWindow(other);
}

}  // namespace
}  // namespace corvane
