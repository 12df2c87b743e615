// Light marks drawn in the theme's colours, each state its own shape.
#include "ui/win32/light_painter.h"

#include "ui/layout.h"
#include "ui/menu_metrics.h"

namespace corvane::ui::win32 {

COLORREF LightColour(const ThemePalette& palette, LightMark mark) {
    switch (mark) {
        case LightMark::Disc: return palette.lightGood;
        case LightMark::HalfDisc: return palette.lightWaiting;
        case LightMark::Cross: return palette.lightBad;
        // Ring and None have no light colour of their own and take the button edge's.
        case LightMark::Ring:
        case LightMark::None: break;
    }
    return palette.buttonEdge;
}

void DrawLightMark(HDC dc, const RECT& box, const ThemePalette& palette, LightMark mark, int dpi) {
    if (mark == LightMark::None) return;
    const int size = MenuMetricsAt(dpi).markSize;
    const int left = (box.left + box.right - size) / 2;
    const int top = (box.top + box.bottom - size) / 2;
    const RECT r{left, top, left + size, top + size};
    const COLORREF colour = LightColour(palette, mark);
    HPEN pen = CreatePen(PS_SOLID, Scale(mark == LightMark::Cross ? 2 : 1, dpi), colour);
    HBRUSH brush = CreateSolidBrush(colour);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    switch (mark) {
        case LightMark::Ring: Ellipse(dc, r.left, r.top, r.right, r.bottom); break;
        case LightMark::HalfDisc:
            Ellipse(dc, r.left, r.top, r.right, r.bottom);
            SelectObject(dc, brush);
            // The left half filled: a start made, not finished.
            Chord(dc, r.left, r.top, r.right, r.bottom, (r.left + r.right) / 2, r.bottom, (r.left + r.right) / 2, r.top);
            break;
        case LightMark::Disc:
            SelectObject(dc, brush);
            Ellipse(dc, r.left, r.top, r.right, r.bottom);
            break;
        case LightMark::Cross:
            MoveToEx(dc, r.left, r.top, nullptr);
            LineTo(dc, r.right, r.bottom);
            MoveToEx(dc, r.right - 1, r.top, nullptr);
            LineTo(dc, r.left - 1, r.bottom);
            break;
        case LightMark::None: break;
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

}  // namespace corvane::ui::win32
