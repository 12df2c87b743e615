// An in-memory desktop of windows that answers the window-system calls as Windows does.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace corvane::fakes {

using platform::WindowHandle;

// What Windows does that the logic relies on: class names match without regard to case, hidden
// windows are found, the first match in z-order wins (the newest top-level window first, children
// in creation order), a search with a null parent searches the top-level windows, WM_GETTEXT's
// count includes the terminating null, an upper-case edit stores upper case, a message to a window
// that is gone is answered by nobody (a handler that destroys its window stands for a window that
// went before it answered). A thread owns top-level windows and everything under them, and stalls as a whole: a
// brief send to it waits the real send's bound (or until it wakes, if sooner), and one that got no
// answer is lost; once the thread has taken nothing for kHungAfter it is deemed hung and a brief
// send is refused at once; a queued button message is handled when the thread wakes, in order.
// Time passes only by waits and by Advance. Every message is logged, answered or not.
class FakeDesktop : public platform::WindowSystem {
public:
    enum class Kind { SetText, GetText, GetTextLength, LeftButtonDown, LeftButtonUp, Show };
    struct Message {
        WindowHandle window;
        Kind kind;
        std::u16string text;      // SetText: the text sent
        std::uint32_t flags = 0;  // button messages: wParam; GetText: the count
        int x = 0, y = 0;
        bool visible = false;     // Show
        platform::Patience patience = platform::Patience::Brief;  // button messages
    };
    struct Search {
        WindowHandle parent, after;
        std::u16string className;
    };

    WindowHandle AddTopWindow(std::u16string className, std::u16string title = {}, bool visible = true);
    WindowHandle AddChild(WindowHandle parent, std::u16string className, std::u16string text = {});
    void SetUpperCase(WindowHandle window, bool upper);
    void Destroy(WindowHandle window);
    // The top-level window of `window` is run by the thread of `owner`'s (a program's windows share it).
    void ShareThread(WindowHandle window, WindowHandle owner);
    // The window's thread takes no message from now until `duration` has passed.
    void Stall(WindowHandle window, std::chrono::milliseconds duration);
    // From now on the window's thread takes nothing (for ever), or takes messages again at once.
    void SetAnswering(WindowHandle window, bool answering);
    // Time passes; a thread whose stall ends meanwhile handles what was queued for it.
    void Advance(std::chrono::milliseconds duration);
    std::chrono::milliseconds Now() const { return now_; }
    // The time senders have spent waiting on threads that did not answer.
    std::chrono::milliseconds Waited() const { return waited_; }
    // Without a message for this long, Windows deems a thread hung.
    static constexpr std::chrono::milliseconds kHungAfter{5000};
    // Runs just before a message to the window is answered, as the owner program's handler would.
    void OnMessage(WindowHandle window, std::function<void(const Message&)> handler);

    std::u16string TextOf(WindowHandle window) const;
    void SetTextDirectly(WindowHandle window, std::u16string text);  // as the owner program would
    bool IsVisible(WindowHandle window) const;
    const std::vector<Message>& Messages() const { return messages_; }
    const std::vector<Search>& Searches() const { return searches_; }
    void ClearLog();

    WindowHandle FindTopWindowByClass(std::u16string_view className) override;
    WindowHandle FindTopWindowByTitle(std::u16string_view title) override;
    WindowHandle FindChild(WindowHandle parent, WindowHandle after, std::u16string_view className) override;
    WindowHandle FirstChild(WindowHandle parent) override;
    WindowHandle NextSibling(WindowHandle window) override;
    platform::Reply SetText(WindowHandle window, std::u16string_view text) override;
    platform::Answer<std::u16string> GetText(WindowHandle window, std::size_t maxCount) override;
    platform::Answer<std::size_t> GetTextLength(WindowHandle window) override;
    platform::Reply LeftButtonDown(WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                   platform::Patience patience) override;
    platform::Reply LeftButtonUp(WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                 platform::Patience patience) override;
    void Show(WindowHandle window, bool visible) override;

private:
    struct Window {
        std::u16string className, text;
        WindowHandle parent = platform::kNoWindow;
        std::vector<WindowHandle> children;
        bool visible = true;
        bool upperCase = false;
        WindowHandle thread = platform::kNoWindow;  // top-level windows: the thread running them
        std::function<void(const Message&)> handler;
    };
    struct Thread {
        std::chrono::milliseconds stalledSince{0}, wakesAt{0};
        std::vector<Message> queued;  // button messages waiting for the thread to wake
    };

    bool Exists(WindowHandle window) const { return windows_.count(window) != 0; }
    WindowHandle TopLevelOf(WindowHandle window) const;
    Thread& ThreadOf(WindowHandle window);
    bool Stalled(const Thread& thread) const { return now_ < thread.wakesAt; }
    // Logs the message and tells how its window replies; the handler runs when the thread takes it,
    // then `taken` applies what the message does.
    platform::Reply Deliver(const Message& message, const std::function<void()>& taken = {});
    platform::Reply WaitFor(Thread& thread, const Message& message, std::chrono::milliseconds bound,
                            const std::function<void()>& taken);
    platform::Reply Take(const Message& message, const std::function<void()>& taken);
    void Handle(const Message& message);
    void WakeThreadsDue();
    std::vector<WindowHandle>& ChildrenOf(WindowHandle parent);
    WindowHandle FindAfter(const std::vector<WindowHandle>& list, WindowHandle after, std::u16string_view className) const;

    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> topLevel_;
    std::vector<Message> messages_;
    std::vector<Search> searches_;
    std::map<WindowHandle, Thread> threads_;
    WindowHandle next_ = 0x1000;
    std::chrono::milliseconds now_{0}, waited_{0};
};

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b);
// What an upper-case edit stores for a text (ASCII and Latin-1 letters are enough for these tests).
std::u16string UpperCaseAsEdit(std::u16string_view text);

}  // namespace corvane::fakes
