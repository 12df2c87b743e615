// The floor of a keystroke through a window: a program with nothing but four edit controls whose
// change notification reads the control's text and relays it to the logger, as a minimal program
// would. It looks like Corvane's fields (same styles and font) so that only the path differs.
#include <windows.h>

#include "floor_window.h"
#include "minimal_relay.h"
#include "relay_window_ids.h"

namespace {

using corvane::fields::Field;

const bench::MinimalRelay* gRelay = nullptr;

LRESULT CALLBACK RelayProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE) {
                const int index = LOWORD(wParam) - bench::kRelayFirstFieldId;
                wchar_t text[64];
                GetWindowTextW(reinterpret_cast<HWND>(lParam), text, 64);
                gRelay->Push(static_cast<Field>(index), text);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const bench::MinimalRelay relay;
    gRelay = &relay;
    HWND main = bench::CreateFloorWindow(instance, RelayProc, bench::kRelayWindowClass, L"Relay", 600, 140,
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    HFONT font = CreateFontW(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HWND first = nullptr;
    for (int f = 0; f < 4; ++f) {
        HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_UPPERCASE | ES_AUTOHSCROLL, 2 + 140 * f, 18,
                                    135, 37, main, reinterpret_cast<HMENU>(INT_PTR{bench::kRelayFirstFieldId + f}),
                                    instance, nullptr);
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (!first) first = edit;
    }
    ShowWindow(main, SW_SHOWNOACTIVATE);
    UpdateWindow(main);
    // As in Corvane, the first field has the keyboard focus of its thread.
    SetFocus(first);
    return bench::RunMessageLoop();
}
