// Themed menus under Wine: an owner-drawn item measures and draws the caption its menu holds, even when
// the caption it was given was a temporary that is gone by then.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/menu_table.h"
#include "ui/theme_palette.h"
#include "ui/win32/dpi.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/menu_painter.h"
#include "ui/win32/theme_painter.h"
#include "win32/window_pixels.h"

namespace corvane {
namespace {

constexpr const wchar_t* kOwnerClass = L"CorvaneMenuCaptionSeamOwner";
constexpr int kSkimmerItem = 1;

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// What the menu's owner was asked to measure and draw.
struct OwnerLog {
    std::vector<std::wstring> measured, drawn;
    std::vector<UINT> measuredWidths;
};

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* log = reinterpret_cast<OwnerLog*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const ui::win32::ThemePainter* painter = ui::win32::ThemePainter::Current();
    if (message == WM_NCDESTROY) ui::win32::ReleaseMenuCaptions(GetMenu(hwnd));
    LRESULT result = 0;
    if (log && message == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        painter->PaintMessage(hwnd, message, wParam, lParam, result);
        log->measured.push_back(Wide(ui::win32::CaptionOf(item.itemData)));
        log->measuredWidths.push_back(item.itemWidth);
        return result;
    }
    if (log && message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        log->drawn.push_back(Wide(ui::win32::CaptionOf(item.itemData)));
        painter->PaintMessage(hwnd, message, wParam, lParam, result);
        return result;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Fills freed memory with other text, so that a caption read from it shows.
void Scribble() {
    std::vector<std::u16string> junk(64, std::u16string(40, u'#'));
    volatile std::size_t keep = junk.size();
    (void)keep;
}

class MenuCaptionSeam : public ::testing::Test {
protected:
    // The program's theme, which makes menu items owner-drawn.
    static void SetUpTestSuite() { ui::win32::ThemePainter::ApplyProgramTheme(ui::kCorvaneTheme); }

    // A visible window with the bar built from `bar`.
    static HWND NewOwner(ui::MenuTable bar) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kOwnerClass;
        RegisterClassW(&wc);  // fails harmlessly once the class is there
        return CreateWindowExW(0, kOwnerClass, L"menu caption seam", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 480, 200,
                               nullptr, ui::win32::BuildMenuBar(bar), GetModuleHandleW(nullptr), nullptr);
    }
};

TEST_F(MenuCaptionSeam, ABarCaptionSetFromATemporaryIsTheOneMeasuredAndDrawn) {
    ASSERT_NE(ui::win32::ThemePainter::Current(), nullptr);
    static constexpr ui::MenuItem kBar[] = {{kSkimmerItem, u"Start CW Skimmer"}, {2, u"Help"}};
    HWND owner = NewOwner(kBar);
    ASSERT_NE(owner, nullptr);
    OwnerLog log;
    SetWindowLongPtrW(owner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));

    // Long enough to live on the heap, and gone when the call returns.
    ui::win32::SetMenuCaption(owner, kSkimmerItem, std::u16string(u"Cancel connecting to CW Skimmer"));
    Scribble();
    RedrawWindow(owner, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);

    const std::wstring expected = L"Cancel connecting to CW Skimmer";
    std::vector<UINT> widths;
    for (std::size_t i = 0; i < log.measured.size(); ++i)
        if (log.measured[i] == expected) widths.push_back(log.measuredWidths[i]);
    ASSERT_FALSE(widths.empty()) << "the new caption was measured";
    EXPECT_NE(std::find(log.drawn.begin(), log.drawn.end(), expected), log.drawn.end()) << "and drawn";
    EXPECT_EQ(std::find(log.drawn.begin(), log.drawn.end(), L"Start CW Skimmer"), log.drawn.end());

    // As wide as the same caption measured from a string that is still there.
    const std::u16string reference = u"Cancel connecting to CW Skimmer";
    MEASUREITEMSTRUCT item{ODT_MENU, 0, kSkimmerItem, 0, 0, ui::win32::CaptionData(reference)};
    ui::win32::ThemePainter::Current()->Menus().Measure(item, ui::win32::WindowDpi(owner));
    EXPECT_EQ(widths.back(), item.itemWidth);

    SetWindowLongPtrW(owner, GWLP_USERDATA, 0);
    DestroyWindow(owner);
}

// Columns of `area` in the window's client area where anything differs from the area's first pixel.
std::pair<int, int> InkedColumns(HWND window, const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    const std::vector<std::uint32_t> pixels = ClientPixels(window, area);
    int first = width, last = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] == pixels[0]) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

// Only the items that carry a state mark make room for one: the others keep their caption centred.
TEST_F(MenuCaptionSeam, ABarItemWithoutAMarkTakesItsCaptionCentred) {
    static constexpr ui::MenuItem kBar[] = {{3, u"Settings"}};
    HWND owner = NewOwner(kBar);
    ASSERT_NE(owner, nullptr);
    UpdateWindow(owner);

    // Drawn as the bar's item, into the client area where nothing else paints.
    const RECT area{10, 10, 250, 40};
    const std::u16string caption = u"Settings";
    HDC dc = GetDC(owner);
    DRAWITEMSTRUCT item{ODT_MENU, 0, 3, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(GetMenu(owner)), dc, area,
                        ui::win32::CaptionData(caption)};
    ui::win32::ThemePainter::Current()->Menus().Draw(item, ui::win32::WindowDpi(owner));
    ReleaseDC(owner, dc);

    const auto [first, last] = InkedColumns(owner, area);
    ASSERT_LT(first, last) << "the caption was drawn";
    const int leftGap = first, rightGap = (area.right - area.left - 1) - last;
    EXPECT_LE(std::abs(leftGap - rightGap), 2) << "left " << leftGap << ", right " << rightGap;
    DestroyWindow(owner);
}

TEST_F(MenuCaptionSeam, APopupHoldsCopiesOfItsTablesCaptions) {
    auto caption = std::make_unique<std::u16string>(u"Copy to Heard Callsign");
    const ui::MenuItem table[] = {{7, *caption}, {0, u"-"}, {8, u"Clear"}};
    HMENU menu = ui::win32::BuildPopupMenu(table);
    caption.reset();
    Scribble();
    auto dataOf = [&](UINT position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA | MIIM_FTYPE;
        GetMenuItemInfoW(menu, position, TRUE, &info);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << position;
        return info.dwItemData;
    };
    EXPECT_EQ(Wide(ui::win32::CaptionOf(dataOf(0))), L"Copy to Heard Callsign");
    EXPECT_EQ(dataOf(1), 0u) << "a separator has no caption";
    EXPECT_EQ(Wide(ui::win32::CaptionOf(dataOf(2))), L"Clear");
    ui::win32::DestroyBuiltMenu(menu);
}

}  // namespace
}  // namespace corvane
