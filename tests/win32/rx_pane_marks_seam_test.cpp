// The RX pane's marked words as the screen shows them: a callsign and a number each in its theme
// colour with its own line beneath (solid, dotted), a plain word in neither, a selected word in the
// selection's colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/window_lookup.h"
#include "rx/rx_document.h"
#include "rx/rx_ids.h"
#include "rx/rx_window_events.h"
#include "rx/win32/frm_rx_window.h"
#include "ui/theme_palette.h"
#include "ui/win32/text_view.h"
#include "ui/win32/theme_painter.h"
#include "win32/window_pixels.h"

namespace corvane {
namespace {

// The RX window with its pane, the theme applied; its events go nowhere.
class MarkedPane : public win32::TfrmRxWindow, rx::RxWindowEvents {
public:
    MarkedPane() {
        ui::win32::ThemePainter::ApplyProgramTheme(ui::kCorvaneTheme);
        ui::win32::RegisterTextViewClass();
        Create(nullptr, *this, pane);
        view = GetDlgItem(Hwnd(), rx::ids::kRxPanel);
        SetWindowPos(Hwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    }
    ~MarkedPane() override { DestroyWindow(Hwnd()); }

    // The pixels of a word's cells in its row, from its first character's left to the next one's,
    // from the row's top to the next row's.
    struct Box {
        RECT area{};
        std::vector<std::uint32_t> pixels;
        int Width() const { return area.right - area.left; }
        int Height() const { return area.bottom - area.top; }
        std::vector<std::uint32_t> Row(int y) const {
            const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(y) * Width();
            return {from, from + Width()};
        }
    };
    Box BoxOf(const std::u16string& word) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::u16string text(pane.Text().Rows().Text());
        const std::size_t at = text.find(word);
        const auto point = [&](std::size_t position) { return e2e::CharPosition(view, position); };
        const POINT first = point(at), next = point(at + word.size());
        const POINT nextRow = point(text.find(u"\r\n") + 2);
        Box box;
        box.area = RECT{first.x, first.y, next.x, first.y + (nextRow.y - point(0).y)};
        box.pixels = ClientPixels(view, box.area);
        return box;
    }

    rx::RxDocument pane;
    HWND view = nullptr;

private:
    void RxPanelDblClick(const ui::TextClick&) override {}
    void RxPanelMouseDown(const ui::TextClick&) override {}
    void RxPanelMouseUp(const ui::TextClick&) override {}
    void PopupMenuAt(rx::ScreenPoint) override {}
    bool IsChecked(int) const override { return false; }
    bool PopupMenuCommand(int) override { return false; }
};

// 0x00BBGGRR as the palette holds it, 0x00RRGGBB as the pixels come back.
std::uint32_t AsPixel(ui::Rgb colour) { return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF); }

bool Holds(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
    return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}

// The rows of the box in which every pixel is `colour`.
int SolidRows(const MarkedPane::Box& box, std::uint32_t colour) {
    int rows = 0;
    for (int y = 0; y < box.Height(); ++y) {
        const auto row = box.Row(y);
        rows += std::all_of(row.begin(), row.end(), [&](std::uint32_t pixel) { return pixel == colour; });
    }
    return rows;
}

// The rows of the box that are dotted in `colour`: runs of it and gaps between them two pixels long
// each (the first and last may be cut by the word's edges), and nothing else in the row.
int DottedRows(const MarkedPane::Box& box, std::uint32_t colour, std::uint32_t background) {
    int rows = 0;
    for (int y = 0; y < box.Height(); ++y) {
        const auto row = box.Row(y);
        std::vector<int> runs{1};
        bool clean = row.front() == colour || row.front() == background;
        for (std::size_t x = 1; x < row.size() && clean; ++x) {
            clean = row[x] == colour || row[x] == background;
            if ((row[x] == colour) == (row[x - 1] == colour)) ++runs.back();
            else runs.push_back(1);
        }
        const auto two = [](int n) { return n == 2; };
        const bool even = runs.size() >= 6 && std::all_of(runs.begin() + 1, runs.end() - 1, two);
        rows += clean && even;
    }
    return rows;
}

TEST(RxPaneMarksSeam, ACallsignAndANumberShowInTheirColoursOverTheirOwnLinesAndAPlainWordInNeither) {
    MarkedPane window;
    ASSERT_TRUE(window.view);
    const ui::ThemePalette& palette = *ui::FindTheme(ui::kCorvaneTheme);
    const std::uint32_t call = AsPixel(palette.markCall), number = AsPixel(palette.markNumber),
                        text = AsPixel(palette.fieldText), back = AsPixel(palette.fieldBack);
    window.pane.AddRxText(u"CQ QQ9QQ/P 5NN TEST\r\nK");

    const MarkedPane::Box callsign = window.BoxOf(u"QQ9QQ/P");
    EXPECT_TRUE(Holds(callsign.pixels, call)) << "the callsign is drawn in its colour";
    EXPECT_FALSE(Holds(callsign.pixels, text)) << "and in no other";
    EXPECT_EQ(SolidRows(callsign, call), 1) << "one solid line beneath it, a pixel thick";
    EXPECT_EQ(DottedRows(callsign, call, back), 0);

    const MarkedPane::Box cutNumber = window.BoxOf(u"5NN");
    EXPECT_TRUE(Holds(cutNumber.pixels, number)) << "the number is drawn in its colour";
    EXPECT_FALSE(Holds(cutNumber.pixels, text));
    EXPECT_FALSE(Holds(cutNumber.pixels, call));
    EXPECT_EQ(DottedRows(cutNumber, number, back), 1) << "one dotted line beneath it, a pixel thick";
    EXPECT_EQ(SolidRows(cutNumber, number), 0) << "so the two kinds differ without their colours";

    const MarkedPane::Box plain = window.BoxOf(u"TEST");
    EXPECT_TRUE(Holds(plain.pixels, text));
    EXPECT_FALSE(Holds(plain.pixels, call) || Holds(plain.pixels, number)) << "a plain word is in the text's colour";
    EXPECT_EQ(SolidRows(plain, text) + DottedRows(plain, text, back), 0) << "with no line beneath it";
}

TEST(RxPaneMarksSeam, ASelectedMarkedWordKeepsTheSelectionsColours) {
    MarkedPane window;
    ASSERT_TRUE(window.view);
    const ui::ThemePalette& palette = *ui::FindTheme(ui::kCorvaneTheme);
    window.pane.AddRxText(u"CQ QQ9QQ/P 5NN TEST\r\nK");
    const std::u16string whole(window.pane.Text().Rows().Text());
    window.pane.Text().Select(whole.find(u"QQ9QQ/P"), whole.find(u"QQ9QQ/P") + 7);
    // The pane shows its selection while it has the focus.
    SetForegroundWindow(window.Hwnd());
    SetFocus(window.view);

    const MarkedPane::Box selected = window.BoxOf(u"QQ9QQ/P");
    const std::uint32_t highlightText = AsPixel(GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_TRUE(Holds(selected.pixels, highlightText));
    EXPECT_FALSE(Holds(selected.pixels, AsPixel(palette.markCall)));
    EXPECT_EQ(SolidRows(selected, highlightText), 1) << "its line stays, in the selection's text colour";
}

}  // namespace
}  // namespace corvane
