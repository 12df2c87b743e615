// Draws Corvane's windows in the colours of its theme.
#include "ui/win32/theme_painter.h"

#include <uxtheme.h>

#include <memory>
#include <string>

#include "platform/win32/wide.h"
#include "ui/layout.h"
#include "ui/win32/form.h"
#include "ui/win32/text_view.h"

namespace corvane::ui::win32 {

namespace {

// Keeps one painter for the whole program and answers, from its palette, the messages that colour
// a window, its controls, its owner-drawn buttons and its menus. ApplyProgramTheme fills the slot
// below and Current reads it, giving null until a theme has been found. PaintMessage is the
// dispatcher: it hands each message to the erase, colour, button or menu code and reports whether
// it was handled. The two background brushes last as long as the painter, while edge and button
// brushes are made and deleted within one drawing call.
std::unique_ptr<ThemePainter>& Instance() {
    static std::unique_ptr<ThemePainter> painter;
    return painter;
}

// A frame `width` pixels wide inside the rectangle.
void FrameBox(HDC dc, const RECT& r, HBRUSH brush, int width) {
    // The strips overlap at the corners, which doesn't show because all four use one brush. For a
    // box from 0 to 10 and a width of 2, the top strip covers 0 to 2 and the bottom one 8 to 10.
    const RECT sides[] = {{r.left, r.top, r.right, r.top + width},
                          {r.left, r.bottom - width, r.right, r.bottom},
                          {r.left, r.top, r.left + width, r.bottom},
                          {r.right - width, r.top, r.right, r.bottom}};
    for (const RECT& side : sides) FillRect(dc, &side, brush);
}

}  // namespace

void ThemePainter::ApplyProgramTheme(std::u16string_view name) {
    const ThemePalette* palette = FindTheme(name);
    // An unknown name returns before the slot is touched, so a painter already in place stays.
    if (!palette) {
        const std::wstring text = L"Style '" + corvane::win32::ToWide(name) + L"' not found";
        MessageBoxW(nullptr, text.c_str(), L"Error", MB_OK | MB_ICONERROR);
        return;
    }
    Instance() = std::make_unique<ThemePainter>(*palette);
}

const ThemePainter* ThemePainter::Current() { return Instance().get(); }

// The palette is kept by reference and must outlive the painter.
ThemePainter::ThemePainter(const ThemePalette& palette)
    : palette_(palette),
      windowBrush_(CreateSolidBrush(palette.windowBack)),
      fieldBrush_(CreateSolidBrush(palette.fieldBack)),
      menus_(palette) {}

ThemePainter::~ThemePainter() {
    DeleteObject(windowBrush_);
    DeleteObject(fieldBrush_);
}

// `result` is written only when the answer is true; on false the caller still has to deal with the
// message.
bool ThemePainter::PaintMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                const MenuMarks* barMarks) const {
    const auto markOf = [barMarks](UINT id) {
        return barMarks ? barMarks->Of(static_cast<int>(id)) : std::nullopt;
    };
    switch (message) {
        case WM_ERASEBKGND:
            EraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
            // Nonzero tells Windows that the background is done.
            result = 1;
            return true;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            result = ControlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
            return true;
        case WM_MEASUREITEM: {
            auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (item.CtlType != ODT_MENU) return false;
            menus_.Measure(item, Form::DpiOf(hwnd), markOf(item.itemID).has_value());
            result = TRUE;
            return true;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType == ODT_MENU) menus_.Draw(item, Form::DpiOf(hwnd), markOf(item.itemID));
            else if (item.CtlType == ODT_BUTTON) DrawButton(item);
            else return false;
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

LRESULT ThemePainter::ControlColor(HWND control, HDC dc) const {
    wchar_t className[32]{};
    GetClassNameW(control, className, 32);
    // The class decides, not the message, because a read-only edit sends WM_CTLCOLORSTATIC as a
    // label does.
    const bool field = lstrcmpiW(className, L"Edit") == 0 || lstrcmpW(className, kTextViewClass) == 0;
    SetTextColor(dc, field ? palette_.fieldText : palette_.windowText);
    SetBkColor(dc, field ? palette_.fieldBack : palette_.windowBack);
    // Windows doesn't delete a brush returned here, so the painter keeps ownership and can return
    // the same one each time.
    return reinterpret_cast<LRESULT>(field ? fieldBrush_ : windowBrush_);
}

void ThemePainter::EraseBackground(HWND hwnd, HDC dc) const {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    FillRect(dc, &rect, windowBrush_);
}

void ThemePainter::DrawGroup(HDC dc, const RECT& client, const wchar_t* caption, SIZE captionSize, int dpi) const {
    FillRect(dc, &client, windowBrush_);
    // The top line runs through the caption's middle: a caption 16 pixels high puts it at 8.
    RECT frame{client.left, client.top + captionSize.cy / 2, client.right, client.bottom};
    HBRUSH edge = CreateSolidBrush(palette_.caption);
    FrameBox(dc, frame, edge, Scale(1, dpi));
    DeleteObject(edge);
    SetBkColor(dc, palette_.windowBack);
    SetTextColor(dc, palette_.caption);
    // Filled opaquely after the frame, this box breaks the top line behind the caption. At 96 DPI
    // a caption 40 wide gets a box from 8 to 52 and text from 10 to 50, a gap of 2 on either side.
    const RECT label{Scale(8, dpi), 0, Scale(8, dpi) + captionSize.cx + Scale(4, dpi), captionSize.cy};
    ExtTextOutW(dc, Scale(10, dpi), 0, ETO_OPAQUE, &label, caption, static_cast<UINT>(lstrlenW(caption)), nullptr);
}

void ThemePainter::DrawButton(const DRAWITEMSTRUCT& item) const {
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    const int dpi = Form::DpiOf(item.hwndItem);
    RECT rect = item.rcItem;
    HBRUSH face = CreateSolidBrush(pressed ? palette_.buttonHot : palette_.buttonFace);
    FillRect(item.hDC, &rect, face);
    DeleteObject(face);
    HBRUSH edge = CreateSolidBrush(palette_.buttonEdge);
    FrameBox(item.hDC, rect, edge, Scale(1, dpi));
    DeleteObject(edge);
    wchar_t text[64]{};
    GetWindowTextW(item.hwndItem, text, 64);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, palette_.buttonText);
    // Face and edge are already drawn, so only the text and the focus rectangle shift when
    // pressed.
    if (pressed) OffsetRect(&rect, Scale(1, dpi), Scale(1, dpi));
    DrawTextW(item.hDC, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        InflateRect(&rect, -Scale(3, dpi), -Scale(3, dpi));
        DrawFocusRect(item.hDC, &rect);
    }
}

void ThemePainter::UseThemeColours(HWND control) { SetWindowTheme(control, L"", L""); }

}  // namespace corvane::ui::win32
