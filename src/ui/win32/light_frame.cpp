// A control's frame drawn as a light: colour and pattern tell its state, without a change of size.
#include "ui/win32/light_frame.h"

#include <algorithm>

#include "ui/layout.h"
#include "ui/win32/form.h"
#include "ui/win32/light_painter.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

namespace {

// Kept in the control's user data, with the control's own procedure. A plain subclass rather than
// comctl32's: under Wine, that one looks its data up in a window property on every message, a
// wineserver trip each, some thirteen of them on every keystroke into a field.
struct FrameState {
    LightMark mark = LightMark::None;
    int state = 0;
    WNDPROC control = nullptr;
};

FrameState* StateOf(HWND control) { return reinterpret_cast<FrameState*>(GetWindowLongPtrW(control, GWLP_USERDATA)); }

// Dashes along each side, `on` pixels drawn and `off` left, `edge` wide; a solid line when off is 0.
void DrawPatternFrame(HDC dc, const RECT& r, int edge, HBRUSH brush, int on, int off) {
    const auto run = [&](int from, int to, auto rectAt) {
        for (int at = from; at < to; at += on + off) {
            const RECT piece = rectAt(at, std::min(at + on, to));
            FillRect(dc, &piece, brush);
        }
    };
    run(r.left, r.right, [&](int a, int b) { return RECT{a, r.top, b, r.top + edge}; });
    run(r.left, r.right, [&](int a, int b) { return RECT{a, r.bottom - edge, b, r.bottom}; });
    run(r.top, r.bottom, [&](int a, int b) { return RECT{r.left, a, r.left + edge, b}; });
    run(r.top, r.bottom, [&](int a, int b) { return RECT{r.right - edge, a, r.right, b}; });
}

void PaintFrame(HWND hwnd, const FrameState& frame) {
    const ThemePainter* painter = ThemePainter::Current();
    if (!painter || frame.mark == LightMark::None || frame.mark == LightMark::Ring) return;
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    const RECT r{0, 0, window.right - window.left, window.bottom - window.top};
    // The frame covers the control's edge as wide as the system made it at the control's DPI.
    const int edge = std::max(1, static_cast<int>(r.right - client.right) / 2);
    const int dpi = Form::DpiOf(hwnd);
    HDC dc = GetWindowDC(hwnd);
    // The control's own dark edge under the dashes, so that the gaps read as gaps.
    HBRUSH back = CreateSolidBrush(painter->Palette().fieldBack);
    DrawPatternFrame(dc, r, edge, back, r.right + r.bottom, 0);
    DeleteObject(back);
    HBRUSH brush = CreateSolidBrush(LightColour(painter->Palette(), frame.mark));
    switch (frame.mark) {
        case LightMark::Disc: DrawPatternFrame(dc, r, edge, brush, r.right + r.bottom, 0); break;
        case LightMark::Cross: DrawPatternFrame(dc, r, edge, brush, Scale(8, dpi), Scale(5, dpi)); break;
        default: DrawPatternFrame(dc, r, edge, brush, Scale(2, dpi), Scale(3, dpi)); break;
    }
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    FrameState* frame = StateOf(hwnd);
    switch (message) {
        case kQueryFieldLight:
            return frame->state;
        case WM_NCPAINT: {
            const LRESULT result = CallWindowProcW(frame->control, hwnd, message, wParam, lParam);
            PaintFrame(hwnd, *frame);
            return result;
        }
        case WM_NCDESTROY: {
            const WNDPROC control = frame->control;
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control));
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            delete frame;
            return CallWindowProcW(control, hwnd, message, wParam, lParam);
        }
        default:
            return CallWindowProcW(frame->control, hwnd, message, wParam, lParam);
    }
}

}  // namespace

void AttachLightFrame(HWND control) {
    auto* frame = new FrameState;
    frame->control = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameProc));
}

void SetLightFrame(HWND control, LightMark mark, int state) {
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC)) != FrameProc) return;
    FrameState* frame = StateOf(control);
    frame->mark = mark;
    frame->state = state;
    // The frame alone: the text inside is left as it is.
    RedrawWindow(control, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE | RDW_NOINTERNALPAINT);
}

}  // namespace corvane::ui::win32
