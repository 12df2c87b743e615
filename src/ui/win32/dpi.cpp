// The DPI functions of Windows 10, looked up as the program runs: on older Windows, where they are
// missing, every window has the system's DPI.
#include "ui/win32/dpi.h"

#include "ui/layout.h"

namespace corvane::ui::win32 {

namespace {

// Linking them would keep the program from starting on Windows before 10 (1607).
struct DpiFunctions {
    UINT(WINAPI* getDpiForSystem)() = nullptr;
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;

    DpiFunctions() {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        Find(user32, "GetDpiForSystem", getDpiForSystem);
        Find(user32, "GetDpiForWindow", getDpiForWindow);
        Find(user32, "GetSystemMetricsForDpi", getSystemMetricsForDpi);
        Find(user32, "AdjustWindowRectExForDpi", adjustWindowRectExForDpi);
    }

    template <class Function>
    static void Find(HMODULE module, const char* name, Function& function) {
        function = module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
    }
};

const DpiFunctions& Functions() {
    static const DpiFunctions functions;
    return functions;
}

}  // namespace

int SystemDpi() {
    if (Functions().getDpiForSystem) return static_cast<int>(Functions().getDpiForSystem());
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kBaseDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kBaseDpi;
}

int WindowDpi(HWND window) {
    const UINT dpi = Functions().getDpiForWindow && window ? Functions().getDpiForWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : SystemDpi();
}

bool KnowsWindowDpi() { return Functions().getDpiForWindow != nullptr; }

int MetricForDpi(int index, int dpi) {
    if (Functions().getSystemMetricsForDpi) return Functions().getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

SIZE WindowSizeForDpi(SIZE client, DWORD style, bool menu, DWORD exStyle, int dpi) {
    RECT rect{0, 0, client.cx, client.cy};
    // Without the DPI function the frame is the system's: what such a Windows draws.
    if (!Functions().adjustWindowRectExForDpi ||
        !Functions().adjustWindowRectExForDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace corvane::ui::win32
