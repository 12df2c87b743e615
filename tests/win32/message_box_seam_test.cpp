// A message box is modal for the whole program, and its owner is activated again when it closes, so
// that a window that gives its focused control back on activation has it again.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "e2e/window_lookup.h"
#include "platform/win32/win32_shell.h"

namespace corvane {
namespace {

constexpr const wchar_t* kOwnerClass = L"CorvaneMessageBoxSeamOwner";

// The owner gives the focus to its field on activation, as Corvane's main window does, and notes
// whether that worked.
HWND g_field = nullptr;
std::vector<std::string> g_activations;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_ACTIVATE) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (LOWORD(wParam) == WA_INACTIVE) {
        g_activations.push_back("deactivated");
    } else {
        SetFocus(g_field);
        g_activations.push_back(GetFocus() == g_field ? "activated, field focused" : "activated, field refused");
    }
    return 0;
}

struct WhileOpen {
    HWND owner, other;
    bool ownerEnabled = true, otherEnabled = true, seen = false;
};
WhileOpen g_whileOpen{};

// Looks at the program's windows from inside the box's own loop, then answers it as another program would.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto boxes = e2e::VisibleTopWindows(L"#32770", GetCurrentProcessId());
    if (boxes.empty()) return;
    KillTimer(nullptr, timer);
    g_whileOpen.seen = true;
    g_whileOpen.ownerEnabled = IsWindowEnabled(g_whileOpen.owner) != FALSE;
    g_whileOpen.otherEnabled = IsWindowEnabled(g_whileOpen.other) != FALSE;
    PostMessageW(boxes.front(), WM_COMMAND, IDOK, 0);
}

TEST(MessageBoxSeam, ModalForTheProgramAndTheOwnerIsActiveAgainAfterwards) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kOwnerClass;
    RegisterClassW(&wc);
    HWND owner = CreateWindowExW(0, kOwnerClass, L"box owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    g_field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, owner, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 0, 300, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(owner);
    SetActiveWindow(owner);
    ASSERT_EQ(GetActiveWindow(), owner);
    g_whileOpen = {owner, other};
    g_activations.clear();
    SetTimer(nullptr, 0, 50, AnswerBox);

    win32::Win32MessageBoxes boxes;
    boxes.Show(u"Please check all values.", u"Warning", platform::BoxIcon::Warning);

    ASSERT_TRUE(g_whileOpen.seen);
    EXPECT_FALSE(g_whileOpen.ownerEnabled) << "the owner took input while the box was open";
    EXPECT_FALSE(g_whileOpen.otherEnabled) << "another window took input while the box was open";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(g_activations, (std::vector<std::string>{"deactivated", "activated, field focused"}))
        << "the owner is enabled again before the box hands the activation back";
    EXPECT_EQ(GetFocus(), g_field);
    ShowWindow(other, SW_HIDE);
    ShowWindow(owner, SW_HIDE);
    DestroyWindow(other);
    DestroyWindow(owner);
}

}  // namespace
}  // namespace corvane
