// A message box gives the keyboard focus back to the control that had it, as a dialog does.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/win32_shell.h"

namespace corvane {
namespace {

HWND g_box = nullptr;

BOOL CALLBACK FindBox(HWND hwnd, LPARAM) {
    wchar_t name[16]{};
    GetClassNameW(hwnd, name, 16);
    if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(hwnd)) {
        g_box = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Answers the box from inside its own loop, as soon as it is up.
void CALLBACK PressOk(HWND, UINT, UINT_PTR timer, DWORD) {
    g_box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, 0);
    if (!g_box) return;
    KillTimer(nullptr, timer);
    PostMessageW(g_box, WM_COMMAND, IDOK, 0);
}

TEST(MessageBoxSeam, TheFieldThatHadTheFocusHasItAgainAfterOk) {
    HWND top = CreateWindowExW(0, L"STATIC", L"box owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND first = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, top, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    HWND second = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 30, 100, 20, top, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(top);
    SetActiveWindow(top);
    SetFocus(second);
    ASSERT_EQ(GetFocus(), second);
    SetTimer(nullptr, 0, 50, PressOk);
    win32::Win32MessageBoxes boxes;
    boxes.Show(u"Please check all values.", u"Warning", platform::BoxIcon::Warning);
    EXPECT_EQ(GetFocus(), second) << "focus is on " << GetFocus() << ", first field " << first;
    DestroyWindow(top);
}

}  // namespace
}  // namespace corvane
