// Child controls of Corvane's windows: created from an arguments struct, and read back.
#include "ui/win32/controls.h"

#include "platform/win32/wide.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

using corvane::win32::FromWide;
using corvane::win32::ToWide;

// Creates child controls and carries their text between the program's UTF-16 strings and the wide
// strings Windows takes. A control's id travels in the menu argument, which is how CreateWindowExW
// takes it for a child. Without a font of its own, a control gets what its parent answers to
// WM_GETFONT, so the parent needs its font first.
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

std::u16string WindowText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    // GetWindowTextW returns the count copied without the terminator, so the resize drops the
    // extra character made for it above.
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

void SetWindowText(HWND control, std::u16string_view text) {
    // The view need not end in a null, which SetWindowTextW requires; the copy supplies one.
    const std::wstring wide = ToWide(text);
    SetWindowTextW(control, wide.c_str());
}

}  // namespace corvane::ui::win32
