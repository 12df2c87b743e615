// The window-system seam against real windows: the behaviour the logger bridge and the fake rely on.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/win32_window_system.h"

namespace corvane {
namespace {

using platform::WindowHandle;

WindowHandle H(HWND hwnd) { return reinterpret_cast<WindowHandle>(hwnd); }

void RegisterPlainClass(const wchar_t* name) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

class WindowSystemSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const wchar_t* name : {L"SeamTestTop", L"TPanel", L"TToolBar"}) RegisterPlainClass(name);
        top = CreateWindowExW(0, L"SeamTestTop", L"seam test", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);  // never shown: hidden windows count
    }
    void TearDown() override { DestroyWindow(top); }
    HWND Child(const wchar_t* className, DWORD style = 0) {
        return CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 50, 20, top, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }

    HWND top = nullptr;
    win32::Win32WindowSystem windows;
};

TEST_F(WindowSystemSeamTest, FindsHiddenTopWindowsByClassWithoutRegardToCase) {
    EXPECT_EQ(windows.FindTopWindowByClass(u"seamtesttop"), H(top));
    EXPECT_EQ(windows.FindTopWindowByTitle(u"SEAM TEST"), H(top));
}

// The fake desktop puts a new top-level window first and a new child last, as here.
TEST_F(WindowSystemSeamTest, NewestTopWindowComesFirstAndChildrenInCreationOrder) {
    HWND newer = CreateWindowExW(0, L"SeamTestTop", L"newer", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(windows.FindTopWindowByClass(u"SeamTestTop"), H(newer));
    DestroyWindow(newer);
    HWND first = Child(L"TPanel");
    HWND second = Child(L"TPanel");
    EXPECT_EQ(windows.FindChild(H(top), 0, u"TPanel"), H(first));
    EXPECT_EQ(windows.FindChild(H(top), H(first), u"TPanel"), H(second));
}

// Wine's FindWindowExW finds nothing after a sibling of another class; Windows does.
TEST_F(WindowSystemSeamTest, SearchAfterASiblingOfAnotherClassFindsTheNextMatch) {
    HWND decoy = Child(L"TToolBar");
    HWND panel = Child(L"TPanel");
    HWND target = Child(L"TToolBar");
    EXPECT_EQ(windows.FindChild(H(top), 0, u"ttoolbar"), H(decoy));
    EXPECT_EQ(windows.FindChild(H(top), H(panel), u"TToolBar"), H(target));
    EXPECT_EQ(windows.FindChild(H(top), H(decoy), u"TTOOLBAR"), H(target));
    EXPECT_EQ(windows.FindChild(H(top), H(target), u"TToolBar"), platform::kNoWindow);
    EXPECT_EQ(windows.FirstChild(H(top)), H(decoy));
    EXPECT_EQ(windows.NextSibling(H(decoy)), H(panel));
}

// How the logger's paths count the k-th child of a class: each search after the previous match, with
// windows of other classes between them and the class spelt in another case.
TEST_F(WindowSystemSeamTest, CountingChildrenOfOneClassPassesOverOtherClasses) {
    HWND first = Child(L"TPanel");
    Child(L"TToolBar");
    HWND second = Child(L"TPanel");
    EXPECT_EQ(windows.FindChild(H(top), H(first), u"TPanel"), H(second));
    EXPECT_EQ(windows.FindChild(H(top), H(first), u"tpanel"), H(second));
    EXPECT_EQ(windows.FindChild(H(top), H(second), u"TPanel"), platform::kNoWindow);
}

TEST_F(WindowSystemSeamTest, SearchAfterAWindowOfAnotherParentFindsNothing) {
    HWND other = CreateWindowExW(0, L"SeamTestTop", L"", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    HWND stranger = CreateWindowExW(0, L"TPanel", L"", WS_CHILD, 0, 0, 5, 5, other, nullptr, GetModuleHandleW(nullptr), nullptr);
    Child(L"TPanel");
    EXPECT_EQ(windows.FindChild(H(top), H(stranger), u"TPanel"), platform::kNoWindow);
    DestroyWindow(other);
}

TEST_F(WindowSystemSeamTest, TextRoundTripsLikeTheFakeAssumes) {
    HWND upper = Child(L"EDIT", ES_UPPERCASE | ES_AUTOHSCROLL);
    EXPECT_EQ(windows.SetText(H(upper), u"dl1abc"), platform::Reply::Answered);
    EXPECT_EQ(windows.GetText(H(upper), 64).value, u"DL1ABC");
    HWND edit = Child(L"EDIT", ES_AUTOHSCROLL);
    windows.SetText(H(edit), u"1234567890");
    // The count includes the terminating null: ten asks for nine characters.
    EXPECT_EQ(windows.GetText(H(edit), 10).value, u"123456789");
    EXPECT_EQ(windows.GetTextLength(H(edit)).value, 10u);
    windows.SetText(H(edit), u"");
    const auto empty = windows.GetText(H(edit), 10);
    EXPECT_TRUE(empty.Answered());
    EXPECT_EQ(empty.value, u"");
}

TEST_F(WindowSystemSeamTest, ShowAndHide) {
    windows.Show(H(top), true);
    EXPECT_TRUE(IsWindowVisible(top));
    windows.Show(H(top), false);
    EXPECT_FALSE(IsWindowVisible(top));
}

}  // namespace
}  // namespace corvane
