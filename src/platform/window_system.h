// The window-system calls Corvane makes on other programs' windows.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::platform {

// The window system's handle of a window; 0 is "none".
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;

// What became of a message sent to another program's window. Only Answered says that it was handled.
// A brief send that got NoAnswer is lost: Windows refuses it at once to a receiver it deems hung
// (about five seconds without taking a message), and Wine drops a send that timed out. A queued
// button message (see Patience) that got NoAnswer may still be handled when the receiver wakes.
// Gone: the window was not there to take it.
enum class Reply { Answered, NoAnswer, Gone };

template <typename T>
struct Answer {
    Reply reply = Reply::Gone;
    T value{};
    bool Answered() const { return reply == Reply::Answered; }
};

// How long a send may wait. Brief: a keystroke's push or a timer's read, given up after a short
// bound. WhileWorking: queued behind what the receiver has yet to handle and waited for as long as
// the receiver keeps answering (it may be asking its user a question); given up only once it has
// stopped answering altogether, the message staying queued. Queued: queued the same way, not
// waited for at all (NoAnswer unless the window is gone).
enum class Patience { Brief, WhileWorking, Queued };
// How long each gives a receiver that answers nothing: Brief in all, WhileWorking since its last answer.
inline constexpr std::chrono::milliseconds kBriefBound{500};
inline constexpr std::chrono::milliseconds kSilenceLimit{6000};

// A do-nothing base: every window is missing until a derived class says otherwise, so a fake
// overrides only what its test needs.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // First top-level window (hidden ones included) of this class; classes match without regard to case.
    virtual WindowHandle FindTopWindowByClass(std::u16string_view) { return kNoWindow; }
    // First top-level window with this title (without regard to case, as FindWindowW).
    virtual WindowHandle FindTopWindowByTitle(std::u16string_view) { return kNoWindow; }
    // First direct child of `parent` of this class that comes after `after` (none: from the first child).
    virtual WindowHandle FindChild(WindowHandle, WindowHandle, std::u16string_view) { return kNoWindow; }
    virtual WindowHandle FirstChild(WindowHandle) { return kNoWindow; }
    virtual WindowHandle NextSibling(WindowHandle) { return kNoWindow; }

    // WM_SETTEXT.
    virtual Reply SetText(WindowHandle, std::u16string_view) { return Reply::Gone; }
    // WM_GETTEXT with `maxCount` (the buffer's size in units, terminating null included): the
    // characters up to the first null.
    virtual Answer<std::u16string> GetText(WindowHandle, std::size_t) { return {}; }
    // WM_GETTEXTLENGTH.
    virtual Answer<std::size_t> GetTextLength(WindowHandle) { return {}; }
    // WM_LBUTTONDOWN / WM_LBUTTONUP with the given key flags and client point.
    virtual Reply LeftButtonDown(WindowHandle, std::uint32_t, int, int, Patience) { return Reply::Gone; }
    virtual Reply LeftButtonUp(WindowHandle, std::uint32_t, int, int, Patience) { return Reply::Gone; }
    // ShowWindow with SW_SHOW or SW_HIDE.
    virtual void Show(WindowHandle, bool) {}
};

}  // namespace corvane::platform
