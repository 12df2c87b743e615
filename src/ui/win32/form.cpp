// The base of Corvane's windows: creation, message routing, position and the exception boundary.
#include "ui/win32/form.h"

#include "platform/win32/exception_boundary.h"
#include "ui/win32/fonts.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

namespace {

void RegisterFormClass(const FormArgs& args, WNDPROC wndProc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), args.className, &wc)) return;
    wc.lpfnWndProc = wndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = args.icon;
    wc.hIconSm = args.icon;
    wc.lpszClassName = args.className;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassExW(&wc);
}

}  // namespace

void Form::CreateForm(const FormArgs& args) {
    RegisterFormClass(args, &Form::WndProc);
    // Before the window exists: its bar is measured while it is created.
    barMarks_ = args.barMarks;
    RECT rect{0, 0, args.clientWidth, args.clientHeight};
    AdjustWindowRectEx(&rect, args.style, args.menu != nullptr, args.exStyle);
    // The creation messages arrive before CreateWindowExW returns, so the form is passed along.
    hwnd_ = CreateWindowExW(args.exStyle, args.className, args.caption, args.style, CW_USEDEFAULT, CW_USEDEFAULT,
                            rect.right - rect.left, rect.bottom - rect.top, args.owner, args.menu,
                            GetModuleHandleW(nullptr), this);
    // Controls created without a font of their own take the window's.
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(Tahoma(args.fontPixels)), FALSE);
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_NCPAINT:
        case WM_NCACTIVATE: {
            const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
            if (const ThemePainter* painter = ThemePainter::Current()) painter->Menus().PaintBarRest(hwnd_);
            return result;
        }
        default:
            break;
    }
    if (const ThemePainter* painter = ThemePainter::Current()) {
        LRESULT result = 0;
        if (painter->PaintMessage(hwnd_, message, wParam, lParam, result, barMarks_)) return result;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

TopLeft Form::RestoredTopLeft() const {
    if (IsIconic(hwnd_)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(hwnd_, &placement);
        // The restored rectangle is in work-area coordinates; the file holds screen coordinates.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST), &monitor);
        return TopLeft{placement.rcNormalPosition.left + monitor.rcWork.left - monitor.rcMonitor.left,
                       placement.rcNormalPosition.top + monitor.rcWork.top - monitor.rcMonitor.top};
    }
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    return TopLeft{rect.left, rect.top};
}

void Form::MoveTopLeft(TopLeft at) {
    SetWindowPos(hwnd_, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ShowInFront() {
    ShowWindow(hwnd_, SW_SHOW);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT CALLBACK Form::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    // The system destroys the menu bar after this message; the captions it holds are freed here.
    if (message == WM_NCDESTROY) ReleaseMenuCaptions(GetMenu(hwnd));
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    return corvane::win32::Guarded([&] { return form->OnMessage(message, wParam, lParam); }, LRESULT{0});
}

}  // namespace corvane::ui::win32
