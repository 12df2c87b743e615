// The RX pane under Wine, its document shown by the text view: what another program reads of it after
// each chunk is every line followed by CR LF and the caret after the last line, however big it grows,
// and a chunk told to the view at once leaves it where the same text told piece by piece does.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/window_lookup.h"
#include "platform/win32/wide.h"
#include "rx/rx_document.h"
#include "ui/win32/text_view.h"

namespace corvane {
namespace {

constexpr DWORD kPaneStyle =
    WS_OVERLAPPEDWINDOW | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL;

// A pane's document and the view that shows it, as the RX window makes them.
struct ShownPane {
    ShownPane() {
        ui::win32::RegisterTextViewClass();
        ui::win32::TextViewArgs args{pane.Text()};
        view = CreateWindowExW(0, ui::win32::kTextViewClass, L"", kPaneStyle, 0, 0, 574, 142, nullptr, nullptr,
                               GetModuleHandleW(nullptr), &args);
    }
    ~ShownPane() { DestroyWindow(view); }
    ShownPane(const ShownPane&) = delete;
    ShownPane& operator=(const ShownPane&) = delete;

    rx::RxDocument pane;  // before the view, which goes first
    HWND view = nullptr;
};

std::u16string TextOf(HWND view) { return win32::FromWide(e2e::ReadText(view)); }

std::size_t CaretOf(HWND view) {
    DWORD start = 0, end = 0;
    SendMessageW(view, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end) << "the caret is an empty selection";
    return start;
}

TEST(RxPaneSeam, AnEmptyPaneShowsNoText) {
    const ShownPane shown;
    ASSERT_TRUE(shown.view);
    EXPECT_EQ(SendMessageW(shown.view, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(CaretOf(shown.view), 0u);
}

TEST(RxPaneSeam, WhatAnotherProgramReadsIsEveryLineFollowedByABreak) {
    const std::vector<std::vector<std::u16string>> sessions = {
        {u"\r\nCQ"},
        {u"CQ TEST DE QQ9QQ/P", u" QQ9QQ/P K\r", u"\n5NN 001\r\n\r\nTU"},
        {u"AB\b\b\bC", u"\b\r\x01\n"},
        {std::u16string(200, u'X') + u" " + std::u16string(70, u'Y') + u" Z"},
        {std::u16string(60, u'A') + u"  B", u"\x0428\x00e9"},
    };
    for (const auto& chunks : sessions) {
        SCOPED_TRACE(std::string(chunks.front().begin(), chunks.front().begin() + std::min<std::size_t>(12, chunks.front().size())));
        ShownPane shown;
        for (const auto& chunk : chunks) shown.pane.AddRxText(chunk);
        std::u16string lines;
        for (std::size_t i = 0; i < shown.pane.LineCount(); ++i) (lines += shown.pane.Line(i)) += u"\r\n";
        EXPECT_EQ(TextOf(shown.view), lines);
        EXPECT_EQ(CaretOf(shown.view), lines.size() - 1) << "between the final CR and LF";
    }
}

// An edit control's default limit would stop the text at about 32,000 characters without a word, and
// its cost per line grows with the text; the pane takes a contest weekend's text chunk by chunk.
TEST(RxPaneSeam, TakesTwoMegabytesAndStillGrows) {
    ShownPane shown;
    const std::u16string line = std::u16string(58, u'K') + u"\r\n";
    std::u16string block;
    while (block.size() < 64 * 1024) block += line;
    for (int i = 0; i < 32; ++i) shown.pane.AddRxText(block);
    const auto before = static_cast<std::size_t>(SendMessageW(shown.view, WM_GETTEXTLENGTH, 0, 0));
    ASSERT_GT(before, 2u * 1024 * 1024);
    shown.pane.AddRxText(u"QQ9QQ/P 5NN");
    EXPECT_EQ(shown.pane.Line(shown.pane.LineCount() - 1), u"QQ9QQ/P 5NN");
    EXPECT_EQ(static_cast<std::size_t>(SendMessageW(shown.view, WM_GETTEXTLENGTH, 0, 0)), before + 11);
    EXPECT_EQ(CaretOf(shown.view), before + 11 - 1);
}

SCROLLINFO Bar(HWND view, int which) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(view, which, &info);
    return info;
}

// As a log follows its output: a chunk brings the text's end into view, the empty row under the last
// line included, then the caret at that line's end, wherever the listener had scrolled to.
TEST(RxPaneSeam, AChunkBringsTheTextsEndIntoView) {
    ShownPane shown;
    std::u16string many;
    for (int i = 0; i < 30; ++i) many += u"CQ TEST DE QQ9QQ/P K\r\n";
    shown.pane.AddRxText(many + std::u16string(150, u'W'));
    SCROLLINFO rows = Bar(shown.view, SB_VERT);
    EXPECT_EQ(rows.nPos, rows.nMax + 1 - static_cast<int>(rows.nPage)) << "the empty row under the last line shows";
    EXPECT_GT(Bar(shown.view, SB_HORZ).nPos, 0) << "the caret at the end of the wide last line shows";

    SendMessageW(shown.view, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(shown.view, WM_HSCROLL, SB_RIGHT, 0);
    shown.pane.AddRxText(u"\r\nTU");
    rows = Bar(shown.view, SB_VERT);
    EXPECT_EQ(rows.nPos, rows.nMax + 1 - static_cast<int>(rows.nPage));
    EXPECT_EQ(Bar(shown.view, SB_HORZ).nPos, 0) << "a short last line shows from its start";
}

// What a chunk leaves in the view, apart from its pixels.
struct ViewState {
    std::u16string text;
    std::size_t caret = 0;
    int vMax = 0, vPos = 0, hMax = 0, hPos = 0;
    bool operator==(const ViewState&) const = default;
};

void PrintTo(const ViewState& s, std::ostream* out) {
    *out << "length " << s.text.size() << ", caret " << s.caret << ", vertical " << s.vPos << "/" << s.vMax
         << ", sideways " << s.hPos << "/" << s.hMax;
}

ViewState StateOf(HWND view) {
    const SCROLLINFO rows = Bar(view, SB_VERT), sideways = Bar(view, SB_HORZ);
    return ViewState{TextOf(view), CaretOf(view), rows.nMax, rows.nPos, sideways.nMax, sideways.nPos};
}

// A chunk reaches the view as one change; the view must end where the same text given one character
// at a time, each its own change, leaves it: the same text, caret and scroll bars.
TEST(RxPaneSeam, AChunkAtOnceEndsWhereItsCharactersOneByOneEnd) {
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
        ShownPane atOnce, oneByOne;
        for (const auto& chunk : chunks) {
            atOnce.pane.AddRxText(chunk);
            for (const char16_t c : chunk) oneByOne.pane.AddRxText(std::u16string(1, c));
            EXPECT_EQ(StateOf(atOnce.view), StateOf(oneByOne.view));
        }
    }
}

}  // namespace
}  // namespace corvane
