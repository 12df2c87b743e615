// A captioned group frame that holds controls and passes their notifications on to its form.
#include "ui/win32/group_panel.h"

#include "ui/layout.h"
#include "ui/win32/form.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

namespace {

// Drawn by hand: the system's group box takes its caption colour from the visual style on some
// systems and from the system colours on others, so it cannot follow the theme everywhere.
void Paint(HWND hwnd) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    HGDIOBJ oldFont = SelectObject(dc, font);
    wchar_t caption[64]{};
    GetWindowTextW(hwnd, caption, 64);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption, lstrlenW(caption), &text);
    const int dpi = Form::DpiOf(hwnd);
    if (const ThemePainter* painter = ThemePainter::Current()) painter->DrawGroup(dc, client, caption, text, dpi);
    else {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        RECT frame{client.left, client.top + text.cy / 2, client.right, client.bottom};
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        TextOutW(dc, Scale(8, dpi), 0, caption, lstrlenW(caption));
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK GroupPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFONT:
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(hwnd, GWLP_USERDATA);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_DRAWITEM:
            return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, wParam, lParam);
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void RegisterGroupPanelClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kGroupPanelClass, &wc)) return;
    wc.lpfnWndProc = GroupPanelProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kGroupPanelClass;
    RegisterClassExW(&wc);
}

}  // namespace corvane::ui::win32
