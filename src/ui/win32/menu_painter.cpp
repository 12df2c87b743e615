// Menus drawn in the theme's colours.
#include "ui/win32/menu_painter.h"

#include <algorithm>

#include "platform/win32/wide.h"
#include "ui/layout.h"
#include "ui/menu_metrics.h"
#include "ui/win32/dpi.h"
#include "ui/win32/fonts.h"
#include "ui/win32/light_painter.h"

namespace corvane::ui::win32 {

namespace {

SIZE TextSize(std::u16string_view text, const MenuMetrics& metrics) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, TahomaPixels(metrics.fontPixels));
    SIZE size{};
    GetTextExtentPoint32W(dc, corvane::win32::Wide(text), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

// Halfway between two colours: a greyed item reads as dimmer than the others, not as an accent.
COLORREF Midway(COLORREF a, COLORREF b) {
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

// The palette is held by reference and must outlive the painter, while the brushes take their two
// colours once, here.
MenuPainter::MenuPainter(const ThemePalette& palette)
    : palette_(palette),
      backBrush_(CreateSolidBrush(palette.windowBack)),
      hotBrush_(CreateSolidBrush(palette.buttonHot)) {}

MenuPainter::~MenuPainter() {
    DeleteObject(backBrush_);
    DeleteObject(hotBrush_);
}

// The menu refers to the brush by its handle and the destructor deletes it, so the painter has to
// outlive the menus themed here.
void MenuPainter::ThemeBackground(HMENU menu) const {
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
    info.hbrBack = backBrush_;
    SetMenuInfo(menu, &info);
}

void MenuPainter::PaintBarRest(HWND window) const {
    HMENU menu = GetMenu(window);
    const int count = menu ? GetMenuItemCount(menu) : 0;
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    RECT last{};
    if (count <= 0 || !GetMenuBarInfo(window, OBJID_MENU, 0, &bar) ||
        !GetMenuItemRect(window, menu, static_cast<UINT>(count - 1), &last))
        return;
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT rest{last.right, bar.rcBar.top, bar.rcBar.right, bar.rcBar.bottom};
    if (rest.right <= rest.left) return;
    // The rectangles so far are in screen coordinates, but a window DC counts from the window's
    // corner: with the frame's left at 100 and the last item ending at 340, the fill starts at
    // 240.
    OffsetRect(&rest, -frame.left, -frame.top);
    HDC dc = GetWindowDC(window);
    FillRect(dc, &rest, backBrush_);
    ReleaseDC(window, dc);
}

void MenuPainter::Measure(MEASUREITEMSTRUCT& item, int dpi, bool carriesMark) const {
    const MenuMetrics metrics = MenuMetricsAt(dpi);
    const std::u16string_view caption = CaptionOf(item.itemData);
    if (caption.empty()) {  // a separator
        item.itemWidth = 0;
        item.itemHeight = static_cast<UINT>(metrics.separatorHeight);
        return;
    }
    const SIZE text = TextSize(caption, metrics);
    // The system adds room for a check mark of its own; only the gutter drawn here is wanted.
    item.itemWidth = static_cast<UINT>(std::max<LONG>(0, text.cx + metrics.checkGutter + 2 * metrics.textPad -
                                                       MetricForDpi(SM_CXMENUCHECK, dpi)));
    item.itemHeight = static_cast<UINT>(text.cy + 2 * metrics.rowPad);
    if (carriesMark) item.itemWidth += static_cast<UINT>(metrics.markRoom);
}

void MenuPainter::Draw(const DRAWITEMSTRUCT& item, int dpi, std::optional<LightMark> mark) const {
    const MenuMetrics metrics = MenuMetricsAt(dpi);
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const std::u16string_view caption = CaptionOf(item.itemData);
    const bool hot = (item.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    FillRect(dc, &rect, hot ? hotBrush_ : backBrush_);
    if (caption.empty()) {
        const int middle = (rect.top + rect.bottom - metrics.lineWidth) / 2;
        RECT line{rect.left + metrics.separatorInset, middle, rect.right - metrics.separatorInset, middle + metrics.lineWidth};
        HBRUSH brush = CreateSolidBrush(palette_.buttonEdge);
        FillRect(dc, &line, brush);
        DeleteObject(brush);
        return;
    }
    const COLORREF text = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) ? Midway(palette_.windowText, palette_.windowBack)
                                                                        : palette_.windowText;
    if (item.itemState & ODS_CHECKED) {
        const RECT box{rect.left + Scale(3, dpi), rect.top, rect.left + metrics.checkGutter, rect.bottom};
        DrawCheck(dc, box, text, dpi);
    }
    const HGDIOBJ oldFont = SelectObject(dc, TahomaPixels(metrics.fontPixels));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    // A bar item is as wide as measured and takes its caption centred; a popup row leaves the gutter.
    const bool inBar = GetMenu(WindowFromDC(dc)) == reinterpret_cast<HMENU>(item.hwndItem);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!inBar) {
        rect.left += metrics.checkGutter + metrics.textPad;
    } else {
        format |= DT_CENTER;
        if (mark) {
            const int left = rect.left + metrics.textPad / 2;
            const RECT markBox{left, rect.top, left + metrics.markRoom, rect.bottom};
            DrawLightMark(dc, markBox, palette_, *mark, dpi);
            rect.left += metrics.markRoom;
        }
    }
    DrawTextW(dc, corvane::win32::Wide(caption), static_cast<int>(caption.size()), &rect, format);
    SelectObject(dc, oldFont);
}

void MenuPainter::DrawCheck(HDC dc, const RECT& box, COLORREF colour, int dpi) const {
    const int midY = (box.top + box.bottom) / 2;
    const POINT tick[] = {{box.left + Scale(2, dpi), midY},
                          {box.left + Scale(5, dpi), midY + Scale(3, dpi)},
                          {box.left + Scale(11, dpi), midY - Scale(4, dpi)}};
    HPEN pen = CreatePen(PS_SOLID, Scale(2, dpi), colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, tick, 3);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace corvane::ui::win32
