// The window-system seam over user32.
#include "platform/win32/win32_window_system.h"

#include <windows.h>

#include <vector>

#include "platform/win32/patient_send.h"
#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

using platform::Reply;

HWND Hwnd(platform::WindowHandle handle) { return reinterpret_cast<HWND>(handle); }
platform::WindowHandle Handle(HWND hwnd) { return reinterpret_cast<platform::WindowHandle>(hwnd); }

constexpr DWORD kSurelyNotHungMs = 1000;

Reply SendBrief(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result, bool askIfHung) {
    if (!hwnd) return Reply::Gone;
    // Wine honours SMTO_ABORTIFHUNG less than Windows: a receiver the system already deems hung is
    // not waited for at all.
    if (askIfHung && IsHungAppWindow(hwnd)) return Reply::NoAnswer;
    SetLastError(0);
    if (SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                            Win32WindowSystem::kBriefTimeoutMs, result)) {
        return Reply::Answered;
    }
    return IsWindow(hwnd) ? Reply::NoAnswer : Reply::Gone;
}

// Class names match without regard to case, as the window system matches them.
bool IsOfClass(HWND window, const std::wstring& className) {
    wchar_t found[257]{};
    const int length = GetClassNameW(window, found, 257);
    return CompareStringOrdinal(found, length, className.c_str(), static_cast<int>(className.size()), TRUE) ==
           CSTR_EQUAL;
}

// The next sibling of `after` with the class, walked by hand: three trips per sibling under Wine.
platform::WindowHandle FindAfterOtherClass(platform::WindowHandle parent, platform::WindowHandle after,
                                           const std::wstring& className) {
    HWND expectedParent = parent == platform::kNoWindow ? GetDesktopWindow() : Hwnd(parent);
    if (GetAncestor(Hwnd(after), GA_PARENT) != expectedParent) return platform::kNoWindow;
    for (HWND sibling = GetWindow(Hwnd(after), GW_HWNDNEXT); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (IsOfClass(sibling, className)) return Handle(sibling);
    }
    return platform::kNoWindow;
}

}  // namespace

bool Win32WindowSystem::AnsweredLately(platform::WindowHandle window) const {
    const DWORD now = GetTickCount();
    for (const RecentAnswer& answer : recentAnswers_) {
        if (answer.window == window && now - answer.tick < kSurelyNotHungMs) return true;
    }
    return false;
}

void Win32WindowSystem::NoteAnswer(platform::WindowHandle window) {
    RecentAnswer* slot = &recentAnswers_[0];
    for (RecentAnswer& answer : recentAnswers_) {
        if (answer.window == window) {
            slot = &answer;
            break;
        }
        if (answer.tick < slot->tick) slot = &answer;
    }
    *slot = {window, GetTickCount()};
}

Reply Win32WindowSystem::Send(platform::WindowHandle window, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam, std::uintptr_t* result) {
    DWORD_PTR ignored = 0;
    const Reply reply = SendBrief(Hwnd(window), message, wParam, lParam, result ? result : &ignored,
                                  !AnsweredLately(window));
    if (reply == Reply::Answered) NoteAnswer(window);
    return reply;
}

Reply Win32WindowSystem::SendButton(platform::WindowHandle window, unsigned message, std::uint32_t keyFlags, int x,
                                    int y, platform::Patience patience) {
    const LPARAM point = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
    switch (patience) {
        case platform::Patience::Brief: return Send(window, message, keyFlags, point);
        case platform::Patience::WhileWorking: break;
        case platform::Patience::Queued: return SendWhileWorking(Hwnd(window), message, keyFlags, point, 0);
    }
    return SendWhileWorking(Hwnd(window), message, keyFlags, point, kSilenceLimitMs);
}

platform::WindowHandle Win32WindowSystem::FindTopWindowByClass(std::u16string_view className) {
    const std::wstring name = ToWide(className);
    return Handle(FindWindowW(name.c_str(), nullptr));
}

platform::WindowHandle Win32WindowSystem::FindTopWindowByTitle(std::u16string_view title) {
    const std::wstring text = ToWide(title);
    return Handle(FindWindowW(nullptr, text.c_str()));
}

// Under Wine every call on another program's window is a trip through the wineserver, and a field
// change makes up to 16 searches: so a search is one FindWindowExW wherever that answers rightly.
// Wine's FindWindowExW only finds a child after one of the class sought, while Windows takes any
// sibling to start after (the save toolbar is sought after a panel). Counting the k-th child of a
// class starts each search after a window of that class, where the two agree; only a search that
// finds nothing after a window of another class walks the siblings itself.
platform::WindowHandle Win32WindowSystem::FindChild(platform::WindowHandle parent, platform::WindowHandle after,
                                                    std::u16string_view className) {
    const std::wstring name = ToWide(className);
    const HWND found = FindWindowExW(Hwnd(parent), Hwnd(after), name.c_str(), nullptr);
    if (found || after == platform::kNoWindow || IsOfClass(Hwnd(after), name)) return Handle(found);
    return FindAfterOtherClass(parent, after, name);
}

platform::WindowHandle Win32WindowSystem::FirstChild(platform::WindowHandle parent) {
    return Handle(GetWindow(Hwnd(parent), GW_CHILD));
}

platform::WindowHandle Win32WindowSystem::NextSibling(platform::WindowHandle window) {
    return Handle(GetWindow(Hwnd(window), GW_HWNDNEXT));
}

Reply Win32WindowSystem::SetText(platform::WindowHandle window, std::u16string_view text) {
    const std::wstring copy = ToWide(text);
    return Send(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

platform::Answer<std::u16string> Win32WindowSystem::GetText(platform::WindowHandle window, std::size_t maxCount) {
    // One unit more than the count, zeroed, so the text ends at a null whatever the control copies.
    std::vector<wchar_t> buffer(maxCount + 1, L'\0');
    const Reply reply = Send(window, WM_GETTEXT, maxCount, reinterpret_cast<LPARAM>(buffer.data()));
    if (reply != Reply::Answered) return {reply, {}};
    return {reply, FromWide(std::wstring_view(buffer.data()))};
}

platform::Answer<std::size_t> Win32WindowSystem::GetTextLength(platform::WindowHandle window) {
    DWORD_PTR length = 0;
    const Reply reply = Send(window, WM_GETTEXTLENGTH, 0, 0, &length);
    return {reply, reply == Reply::Answered ? static_cast<std::size_t>(length) : 0};
}

Reply Win32WindowSystem::LeftButtonDown(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                        platform::Patience patience) {
    return SendButton(window, WM_LBUTTONDOWN, keyFlags, x, y, patience);
}

Reply Win32WindowSystem::LeftButtonUp(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                      platform::Patience patience) {
    return SendButton(window, WM_LBUTTONUP, keyFlags, x, y, patience);
}

void Win32WindowSystem::Show(platform::WindowHandle window, bool visible) {
    const int command = visible ? SW_SHOW : SW_HIDE;
    // ShowWindow waits for the window's thread; a hung logger gets the request queued instead.
    if (IsHungAppWindow(Hwnd(window))) ShowWindowAsync(Hwnd(window), command);
    else ShowWindow(Hwnd(window), command);
}

}  // namespace corvane::win32
