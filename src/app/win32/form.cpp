// The base of Corvane's three windows: creation, message routing and the exception boundary.
#include "app/win32/form.h"

#include "app/win32/error_reporter.h"
#include "app/win32/theme_painter.h"

namespace corvane::win32 {

namespace {

// Registers the window class, creates the form's window and its child controls, and routes
// messages to the form object. CreateForm hands its own pointer to CreateWindowExW; WndProc stores
// it in the window at WM_NCCREATE and from then on calls the virtual OnMessage. CreateForm has to
// run before CreateControl, which falls back on its window as the parent. Exceptions thrown by a
// handler end in WndProc, where they are reported.
void RegisterFormClass(const FormArgs& args, WNDPROC wndProc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // A class already registered stays as it is, so a later form with the same class name gets the
    // first one's icon.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), args.className, &wc)) return;
    wc.lpfnWndProc = wndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = args.icon;
    wc.hIconSm = args.icon;
    wc.lpszClassName = args.className;
    // Windows takes a system colour index plus one in place of a brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassExW(&wc);
}

}  // namespace

void Form::CreateForm(const FormArgs& args) {
    RegisterFormClass(args, &Form::WndProc);
    RECT rect{0, 0, args.clientWidth, args.clientHeight};
    // The wanted client area grows by borders, caption and menu. Left and top turn negative, which
    // is why the size below is right minus left and bottom minus top.
    AdjustWindowRectEx(&rect, args.style, args.menu != nullptr, args.exStyle);
    // The creation messages arrive before CreateWindowExW returns, so the form is passed along.
    hwnd_ = CreateWindowExW(args.exStyle, args.className, args.caption, args.style, CW_USEDEFAULT, CW_USEDEFAULT,
                            rect.right - rect.left, rect.bottom - rect.top, args.owner, args.menu,
                            GetModuleHandleW(nullptr), this);
}

HWND Form::CreateControl(const ControlArgs& args) {
    HWND parent = args.parent ? args.parent : hwnd_;
    HWND control = CreateWindowExW(args.exStyle, args.className, args.text, WS_CHILD | WS_VISIBLE | args.style, args.x,
                                   args.y, args.width, args.height, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), GetModuleHandleW(nullptr),
                                   nullptr);
    // A new control starts with the system font. If both fonts are null, it keeps that one.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(args.font ? args.font : baseFont_), FALSE);
    return control;
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const ThemePainter* painter = ThemePainter::Current()) {
        switch (message) {
            // Returning nonzero tells Windows the background is done, so the class brush is not
            // used.
            case WM_ERASEBKGND:
                painter->EraseBackground(hwnd_, reinterpret_cast<HDC>(wParam));
                return 1;
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORBTN:
                return painter->ControlColor(message, reinterpret_cast<HDC>(wParam));
            case WM_DRAWITEM:
                painter->DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
                return TRUE;
            default:
                break;
        }
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

POINT Form::RestoredTopLeft() const {
    // While minimized, GetWindowRect gives the icon's position, so the placement is asked instead.
    if (IsIconic(hwnd_)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(hwnd_, &placement);
        // The restored rectangle is in work-area coordinates; the file holds screen coordinates.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST), &monitor);
        // With a 40-pixel taskbar at the top of the monitor, a stored top of 60 becomes 60 + 40 -
        // 0 = 100 on screen.
        return POINT{placement.rcNormalPosition.left + monitor.rcWork.left - monitor.rcMonitor.left,
                     placement.rcNormalPosition.top + monitor.rcWork.top - monitor.rcMonitor.top};
    }
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    return POINT{rect.left, rect.top};
}

void Form::ShowInFront() {
    ShowWindow(hwnd_, SW_SHOW);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Form::MoveTo(int left, int top) {
    SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK Form::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here already, because OnMessage uses hwnd_ while CreateWindowExW is still running.
        created->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages such as WM_GETMINMAXINFO can come before WM_NCCREATE, when no form is attached yet.
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    // No exception may unwind into the Windows code that called this procedure.
    try {
        return form->OnMessage(message, wParam, lParam);
    } catch (...) {
        ReportCurrentException();
        return 0;
    }
}

}  // namespace corvane::win32
