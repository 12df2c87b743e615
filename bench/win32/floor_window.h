// What the floor programs (relay_window, idle_poller) share: one plain top-level window of their own
// class, and the message loop that runs it until the window is destroyed.
#pragma once

#include <windows.h>

namespace bench {

// Registers `className` for `proc` and makes the window, not shown yet.
inline HWND CreateFloorWindow(HINSTANCE instance, WNDPROC proc, const wchar_t* className, const wchar_t* title,
                              int width, int height, HBRUSH background = nullptr) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    wc.hbrBackground = background;
    RegisterClassW(&wc);
    return CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr, instance,
                           nullptr);
}

// Until WM_QUIT, which the window procedure posts on WM_DESTROY.
inline int RunMessageLoop() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace bench
