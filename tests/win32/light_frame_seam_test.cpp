// A field's light frame as the screen shows it: each mark its own pattern along the edge.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "ui/theme_palette.h"
#include "ui/win32/light_frame.h"
#include "ui/win32/theme_painter.h"
#include "win32/window_pixels.h"

namespace corvane {
namespace {

using ui::LightMark;

constexpr wchar_t kParentClass[] = L"CorvaneLightFrameSeamParent";

// 0x00BBGGRR as the palette holds it, 0x00RRGGBB as the pixels come back.
std::uint32_t AsPixel(ui::Rgb colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// The lengths of the runs of `colour` and of the gaps between them along a row, starting with a run.
std::vector<int> Runs(const std::vector<std::uint32_t>& row, std::uint32_t colour) {
    std::vector<int> runs;
    bool on = true;
    int length = 0;
    for (const std::uint32_t pixel : row) {
        if ((pixel == colour) != on) {
            runs.push_back(length);
            on = !on;
            length = 0;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

TEST(LightFrameSeam, EachMarkDrawsItsOwnPatternAlongTheEdge) {
    ui::win32::ThemePainter::ApplyProgramTheme(ui::kCorvaneTheme);
    const ui::ThemePalette& palette = *ui::FindTheme(ui::kCorvaneTheme);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kParentClass;
    RegisterClassW(&wc);
    HWND parent = CreateWindowExW(0, kParentClass, L"light frame seam", WS_POPUP | WS_VISIBLE, 0, 0, 300, 80, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"DL1ABC", WS_CHILD | WS_VISIBLE, 10, 10, 200, 30, parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ui::win32::AttachLightFrame(field);
    // The same field with no light frame: what a plain frame must look like.
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"DL1ABC", WS_CHILD | WS_VISIBLE, 10, 45, 200, 30, parent, nullptr,
                    GetModuleHandleW(nullptr), nullptr);

    const struct {
        const char* name;
        LightMark mark;
        ui::Rgb colour;
        std::vector<int> runs;  // along the top edge: drawn, left, drawn, ... (the first few)
    } cases[] = {
        {"disc: solid", LightMark::Disc, palette.lightGood, {200}},
        {"cross: dashed", LightMark::Cross, palette.lightBad, {8, 5, 8, 5}},
        {"half disc: dotted", LightMark::HalfDisc, palette.lightWaiting, {2, 3, 2, 3}},
        {"none: plain", LightMark::None, palette.lightGood, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::win32::SetLightFrame(field, c.mark, 0);
        RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const std::vector<std::uint32_t> top = ClientPixels(parent, RECT{10, 10, 210, 11});
        std::vector<int> runs = Runs(top, AsPixel(c.colour));
        if (runs.size() > c.runs.size()) runs.resize(c.runs.size());
        if (c.mark == LightMark::None) {
            EXPECT_EQ(top, ClientPixels(parent, RECT{10, 45, 210, 46})) << "a plain frame is the field's own edge";
        } else {
            EXPECT_EQ(runs, c.runs);
        }
    }
    DestroyWindow(parent);
}

}  // namespace
}  // namespace corvane
