// Child controls of Corvane's windows: created from an arguments struct, and read back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace corvane::ui::win32 {

struct ControlArgs {
    const wchar_t* className = L"";
    const wchar_t* text = L"";
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HWND parent = nullptr;  // must be set
    int id = 0;
    HFONT font = nullptr;   // the parent's font when left empty
    void* param = nullptr;  // what the control's class takes at its creation
};

// A visible child window; WS_CHILD | WS_VISIBLE are added to the style.
HWND CreateControl(const ControlArgs& args);
// A push button drawn in the theme's colours when a theme is applied.
DWORD PushButtonStyle();

std::u16string WindowText(HWND control);
void SetWindowText(HWND control, std::u16string_view text);

}  // namespace corvane::ui::win32
