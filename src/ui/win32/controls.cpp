// Child controls of Corvane's windows: created from an arguments struct, and read back.
#include "ui/win32/controls.h"

#include <algorithm>

#include "platform/win32/wide.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

using corvane::win32::FromWide;
using corvane::win32::ToWide;

HWND CreateControl(const ControlArgs& args) {
    HWND control = CreateWindowExW(args.exStyle, args.className, args.text, WS_CHILD | WS_VISIBLE | args.style,
                                   args.x, args.y, args.width, args.height, args.parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleW(nullptr),
                                   args.param);
    HFONT font = args.font ? args.font : reinterpret_cast<HFONT>(SendMessageW(args.parent, WM_GETFONT, 0, 0));
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

DWORD PushButtonStyle() { return ThemePainter::Current() ? BS_OWNERDRAW : BS_PUSHBUTTON; }

void FitCheckBoxCaption(HWND checkBox, int leftLimit, int rightLimit) {
    wchar_t caption[256]{};
    const int length = GetWindowTextW(checkBox, caption, 256);
    HDC dc = GetDC(checkBox);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(checkBox, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption, length, &text);
    SelectObject(dc, old);
    ReleaseDC(checkBox, dc);
    // The box, the gap after it and a little room for the focus frame around the caption.
    const int needed = text.cx + GetSystemMetrics(SM_CXMENUCHECK) + 8;
    RECT rect{};
    GetWindowRect(checkBox, &rect);
    MapWindowPoints(nullptr, GetParent(checkBox), reinterpret_cast<POINT*>(&rect), 2);
    if (rect.right - rect.left >= needed) return;
    const int right = std::max<int>(rect.right, std::min(rightLimit, static_cast<int>(rect.left) + needed));
    const int left = std::max(leftLimit, std::min<int>(rect.left, right - needed));
    SetWindowPos(checkBox, nullptr, left, rect.top, right - left, rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

std::u16string WindowText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

void SetWindowText(HWND control, std::u16string_view text) {
    const std::wstring wide = ToWide(text);
    SetWindowTextW(control, wide.c_str());
}

}  // namespace corvane::ui::win32
