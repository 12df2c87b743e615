// Menus drawn in the theme's colours.
#include "ui/win32/menu_painter.h"

#include <algorithm>

#include "platform/win32/wide.h"
#include "ui/win32/fonts.h"
#include "ui/win32/light_painter.h"

namespace corvane::ui::win32 {

namespace {

constexpr int kFontPixels = 13;
constexpr int kTextPad = 10;      // left and right of a caption
constexpr int kCheckGutter = 18;  // left of a popup caption, where a check mark goes
constexpr int kRowPad = 6;        // above and below a popup caption
constexpr int kSeparatorHeight = 7;
constexpr int kMarkRoom = 14;     // left of a bar caption that carries a state mark


SIZE TextSize(std::u16string_view text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, Tahoma(kFontPixels));
    SIZE size{};
    GetTextExtentPoint32W(dc, corvane::win32::Wide(text), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

}  // namespace

MenuPainter::MenuPainter(const ThemePalette& palette)
    : palette_(palette),
      backBrush_(CreateSolidBrush(palette.windowBack)),
      hotBrush_(CreateSolidBrush(palette.buttonHot)) {}

MenuPainter::~MenuPainter() {
    DeleteObject(backBrush_);
    DeleteObject(hotBrush_);
}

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
    OffsetRect(&rest, -frame.left, -frame.top);
    HDC dc = GetWindowDC(window);
    FillRect(dc, &rest, backBrush_);
    ReleaseDC(window, dc);
}

void MenuPainter::Measure(MEASUREITEMSTRUCT& item, bool carriesMark) const {
    const std::u16string_view caption = CaptionOf(item.itemData);
    if (caption.empty()) {  // a separator
        item.itemWidth = 0;
        item.itemHeight = kSeparatorHeight;
        return;
    }
    const SIZE text = TextSize(caption);
    // The system adds room for a check mark of its own; only the gutter drawn here is wanted.
    item.itemWidth = static_cast<UINT>(std::max<LONG>(0, text.cx + kCheckGutter + 2 * kTextPad -
                                                       GetSystemMetrics(SM_CXMENUCHECK)));
    item.itemHeight = static_cast<UINT>(text.cy + 2 * kRowPad);
    if (carriesMark) item.itemWidth += kMarkRoom;
}

void MenuPainter::Draw(const DRAWITEMSTRUCT& item, std::optional<LightMark> mark) const {
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const std::u16string_view caption = CaptionOf(item.itemData);
    const bool hot = (item.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    FillRect(dc, &rect, hot ? hotBrush_ : backBrush_);
    if (caption.empty()) {
        RECT line{rect.left + 4, (rect.top + rect.bottom) / 2, rect.right - 4, (rect.top + rect.bottom) / 2 + 1};
        HBRUSH brush = CreateSolidBrush(palette_.buttonEdge);
        FillRect(dc, &line, brush);
        DeleteObject(brush);
        return;
    }
    const COLORREF text = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) ? palette_.buttonEdge : palette_.windowText;
    if (item.itemState & ODS_CHECKED) {
        const RECT box{rect.left + 3, rect.top, rect.left + kCheckGutter, rect.bottom};
        DrawCheck(dc, box, text);
    }
    const HGDIOBJ oldFont = SelectObject(dc, Tahoma(kFontPixels));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    // A bar item is as wide as measured and takes its caption centred; a popup row leaves the gutter.
    const bool inBar = GetMenu(WindowFromDC(dc)) == reinterpret_cast<HMENU>(item.hwndItem);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!inBar) {
        rect.left += kCheckGutter + kTextPad;
    } else {
        format |= DT_CENTER;
        if (mark) {
            const RECT markBox{rect.left + kTextPad / 2, rect.top, rect.left + kTextPad / 2 + kMarkRoom, rect.bottom};
            DrawLightMark(dc, markBox, palette_, *mark);
            rect.left += kMarkRoom;
        }
    }
    DrawTextW(dc, corvane::win32::Wide(caption), static_cast<int>(caption.size()), &rect, format);
    SelectObject(dc, oldFont);
}

void MenuPainter::DrawCheck(HDC dc, const RECT& box, COLORREF colour) const {
    const int midY = (box.top + box.bottom) / 2;
    const POINT tick[] = {{box.left + 2, midY}, {box.left + 5, midY + 3}, {box.left + 11, midY - 4}};
    HPEN pen = CreatePen(PS_SOLID, 2, colour);
    const HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, tick, 3);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace corvane::ui::win32
