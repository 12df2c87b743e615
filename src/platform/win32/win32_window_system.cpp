// The window-system seam over user32.
#include "platform/win32/win32_window_system.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

HWND Hwnd(platform::WindowHandle handle) { return reinterpret_cast<HWND>(handle); }
platform::WindowHandle Handle(HWND hwnd) { return reinterpret_cast<platform::WindowHandle>(hwnd); }

bool Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                               Win32WindowSystem::kSendTimeoutMs, result ? result : &ignored) != 0;
}

LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

}  // namespace

platform::WindowHandle Win32WindowSystem::FindTopWindowByClass(std::u16string_view className) {
    const std::wstring name = ToWide(className);
    return Handle(FindWindowW(name.c_str(), nullptr));
}

platform::WindowHandle Win32WindowSystem::FindTopWindowByTitle(std::u16string_view title) {
    const std::wstring text = ToWide(title);
    return Handle(FindWindowW(nullptr, text.c_str()));
}

// Wine's FindWindowExW only finds a child after one of the class sought, while Windows takes any
// sibling to start after (the save toolbar is sought after a panel). So a search that starts after
// a window walks the siblings itself, matching class names without regard to case as Windows does.
platform::WindowHandle Win32WindowSystem::FindChild(platform::WindowHandle parent, platform::WindowHandle after,
                                                    std::u16string_view className) {
    const std::wstring name = ToWide(className);
    if (after == platform::kNoWindow) return Handle(FindWindowExW(Hwnd(parent), nullptr, name.c_str(), nullptr));
    HWND expectedParent = parent == platform::kNoWindow ? GetDesktopWindow() : Hwnd(parent);
    if (GetAncestor(Hwnd(after), GA_PARENT) != expectedParent) return platform::kNoWindow;
    for (HWND sibling = GetWindow(Hwnd(after), GW_HWNDNEXT); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        wchar_t found[257]{};
        const int length = GetClassNameW(sibling, found, 257);
        if (CompareStringOrdinal(found, length, name.c_str(), static_cast<int>(name.size()), TRUE) == CSTR_EQUAL) {
            return Handle(sibling);
        }
    }
    return platform::kNoWindow;
}

platform::WindowHandle Win32WindowSystem::FirstChild(platform::WindowHandle parent) {
    return Handle(GetWindow(Hwnd(parent), GW_CHILD));
}

platform::WindowHandle Win32WindowSystem::NextSibling(platform::WindowHandle window) {
    return Handle(GetWindow(Hwnd(window), GW_HWNDNEXT));
}

void Win32WindowSystem::SetText(platform::WindowHandle window, std::u16string_view text) {
    const std::wstring copy = ToWide(text);
    Send(Hwnd(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

std::optional<std::u16string> Win32WindowSystem::GetText(platform::WindowHandle window, std::size_t maxCount) {
    // One unit more than the count, zeroed, so the text ends at a null whatever the control copies.
    std::vector<wchar_t> buffer(maxCount + 1, L'\0');
    if (!Send(Hwnd(window), WM_GETTEXT, maxCount, reinterpret_cast<LPARAM>(buffer.data()))) return std::nullopt;
    return FromWide(std::wstring_view(buffer.data()));
}

std::size_t Win32WindowSystem::GetTextLength(platform::WindowHandle window) {
    DWORD_PTR length = 0;
    return Send(Hwnd(window), WM_GETTEXTLENGTH, 0, 0, &length) ? static_cast<std::size_t>(length) : 0;
}

void Win32WindowSystem::LeftButtonDown(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y) {
    Send(Hwnd(window), WM_LBUTTONDOWN, keyFlags, Point(x, y));
}

void Win32WindowSystem::LeftButtonUp(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y) {
    Send(Hwnd(window), WM_LBUTTONUP, keyFlags, Point(x, y));
}

void Win32WindowSystem::Show(platform::WindowHandle window, bool visible) {
    const int command = visible ? SW_SHOW : SW_HIDE;
    // ShowWindow waits for the window's thread; a hung logger gets the request queued instead.
    if (IsHungAppWindow(Hwnd(window))) ShowWindowAsync(Hwnd(window), command);
    else ShowWindow(Hwnd(window), command);
}

}  // namespace corvane::win32
