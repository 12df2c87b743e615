// The base of Corvane's windows: creation, message routing, position and the exception boundary, and
// the layout of its controls at the window's DPI.
#include "ui/win32/form.h"

#include "platform/win32/exception_boundary.h"
#include "ui/screen_placement.h"
#include "ui/win32/caption_measure.h"
#include "ui/win32/dpi.h"
#include "ui/win32/fonts.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/monitors.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

namespace {

// Creates a window tied to its C++ object and sends its messages to the virtual OnMessage.
// CreateForm passes the object through CreateWindowExW, WndProc stores it in the window's user
// data at WM_NCCREATE, and later messages find it there. What this base does not handle is offered
// to the theme painter, then goes to DefWindowProcW.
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

constexpr WindowLayout kNoLayout{};

}  // namespace

void Form::CreateForm(const FormArgs& args) {
    RegisterFormClass(args, &Form::WndProc);
    // Before the window exists: its bar is measured while it is created.
    barMarks_ = args.barMarks;
    layout_ = args.layout ? args.layout : &kNoLayout;
    style_ = args.style;
    exStyle_ = args.exStyle;
    hasMenu_ = args.menu != nullptr;
    // A window with no position yet opens on the primary monitor, whose DPI is the system's.
    dpi_ = SystemDpi();
    const SIZE outer = OuterSize(dpi_);
    // The creation messages arrive before CreateWindowExW returns, so the form is passed along.
    hwnd_ = CreateWindowExW(args.exStyle, args.className, args.caption, args.style, CW_USEDEFAULT, CW_USEDEFAULT,
                            outer.cx, outer.cy, args.owner, args.menu, GetModuleHandleW(nullptr), this);
    ApplyDpi(WindowDpi(hwnd_), nullptr);
}

HWND Form::CreateLaidOutControl(int id, ControlArgs args) {
    const PlacedControl* place = PlaceOf(id);
    if (!place) return nullptr;
    const ControlLayout& layout = *place->control;
    args.x = place->box.x;
    args.y = place->box.y;
    args.width = place->box.width;
    args.height = place->box.height;
    args.parent = layout.parent ? ControlOf(layout.parent) : hwnd_;
    args.id = id;
    if (!*args.text) args.text = reinterpret_cast<const wchar_t*>(layout.caption);
    args.font = Tahoma(layout.font, dpi_);
    HWND control = CreateControl(args);
    controls_.emplace_back(id, control);
    return control;
}

SIZE Form::OuterSize(int dpi) const {
    const Box client = ClientSize(*layout_, dpi);
    return WindowSizeForDpi(SIZE{client.width, client.height}, style_, hasMenu_, exStyle_, dpi);
}

const PlacedControl* Form::PlaceOf(int id) const {
    for (const PlacedControl& place : placed_) {
        if (place.control->id == id) return &place;
    }
    return nullptr;
}

HWND Form::ControlOf(int id) const {
    for (const auto& [controlId, control] : controls_) {
        if (controlId == id) return control;
    }
    return nullptr;
}

void Form::ApplyDpi(int dpi, const RECT* suggested) {
    dpi_ = dpi;
    font_ = Tahoma(layout_->font, dpi);
    const GdiCaptionMeasure measure;
    placed_ = LayOut(*layout_, dpi, measure);
    // Moving a control and giving it a font keeps its text, its selection and the focus.
    for (const auto& [id, control] : controls_) {
        const PlacedControl* place = PlaceOf(id);
        if (!place) continue;
        SetWindowPos(control, nullptr, place->box.x, place->box.y, place->box.width, place->box.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Tahoma(place->control->font, dpi)), FALSE);
    }
    // Before the size is set: the bar's height is part of the frame.
    if (hasMenu_) RemeasureMenuBar(hwnd_);
    if (suggested) {
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const SIZE outer = OuterSize(dpi);
        SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

int Form::DpiOf(HWND window) {
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root && GetWindowLongPtrW(root, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Form::WndProc)) {
        if (const auto* form = reinterpret_cast<const Form*>(GetWindowLongPtrW(root, GWLP_USERDATA))) return form->dpi_;
    }
    return WindowDpi(window);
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
        case WM_GETDPISCALEDSIZE:
            // The size the window takes at the new DPI, asked before it moves there: the client area
            // scaled, and the frame as that DPI draws it (a plain scaling of the whole would not do).
            *reinterpret_cast<SIZE*>(lParam) = OuterSize(LOWORD(wParam));
            return TRUE;
        case WM_DPICHANGED:
            ApplyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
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
    // A minimised window's own rectangle lies off screen, so the place it will return to is read
    // instead.
    if (IsIconic(hwnd_)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(hwnd_, &placement);
        // The restored rectangle is in work-area coordinates; the file holds screen coordinates.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfoW(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST), &monitor);
        // With a taskbar 60 pixels wide at the left of the screen, a stored 100 becomes 160; where
        // the work area starts at the monitor's corner, nothing changes.
        return TopLeft{placement.rcNormalPosition.left + monitor.rcWork.left - monitor.rcMonitor.left,
                       placement.rcNormalPosition.top + monitor.rcWork.top - monitor.rcMonitor.top};
    }
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    return TopLeft{rect.left, rect.top};
}

void Form::MoveTopLeft(TopLeft at) {
    SetWindowPos(hwnd_, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // On a monitor of another DPI the system has sent WM_DPICHANGED, which took the window's
    // suggested place; a system that moved it without a word is caught up with here.
    if (KnowsWindowDpi() && WindowDpi(hwnd_) != dpi_) ApplyDpi(WindowDpi(hwnd_), nullptr);
    RECT rect{};
    GetWindowRect(hwnd_, &rect);
    const TopLeft placed = PlaceOnScreen(at, rect.right - rect.left, rect.bottom - rect.top, WorkAreas(),
                                         Scale(kWindowGrip, dpi_));
    SetWindowPos(hwnd_, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ShowInFront() {
    // Showing a window that is already visible does not raise it, hence the second call.
    ShowWindow(hwnd_, SW_SHOW);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT CALLBACK Form::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set before CreateWindowExW returns, because OnMessage already uses hwnd_ for the
        // creation messages.
        created->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    // The system destroys the menu bar after this message; the captions it holds are freed here.
    if (message == WM_NCDESTROY) ReleaseMenuCaptions(GetMenu(hwnd));
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no form yet.
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    return corvane::win32::Guarded([&] { return form->OnMessage(message, wParam, lParam); }, LRESULT{0});
}

}  // namespace corvane::ui::win32
