// An in-memory desktop of windows that answers the window-system calls as Windows does.
#include "fakes/fake_desktop.h"

#include <algorithm>

namespace corvane::fakes {

namespace {

// Windows live in a map keyed by handle, while their order is kept apart, in the top-level list
// and in each parent's list of children. Text and button calls pass through Deliver, which logs
// the message, finds the thread of the window's top-level ancestor and then takes the message,
// waits for the thread or queues it. The clock moves only in WaitFor and Advance, so nothing
// really sleeps. When a message is taken, the window's handler runs first and the message's own
// effect follows.
char16_t FoldCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

// Lower-case Latin-1 letters lie 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
// division sign in the midst of that range, and 0xDF and 0xFF have no capital in Latin-1, so all
// three stay as they are.
char16_t UpperLetter(char16_t c) {
    const bool latin1Lower = c >= 0xE0 && c <= 0xFE && c != 0xF7;
    return latin1Lower ? static_cast<char16_t>(c - 32) : FoldCase(c);
}

}  // namespace

// Only ASCII letters are folded, so 0xE9 and 0xC9 still differ here. The sizes must be compared
// first, because std::equal reads as many characters from b as a has.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

std::u16string UpperCaseAsEdit(std::u16string_view text) {
    std::u16string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperLetter);
    return upper;
}

WindowHandle FakeDesktop::AddTopWindow(std::u16string className, std::u16string title, bool visible) {
    const WindowHandle handle = next_++;
    windows_[handle] = Window{std::move(className), std::move(title), platform::kNoWindow, {}, visible, false};
    // A new top-level window goes on top of the others; a new child goes below its siblings.
    topLevel_.insert(topLevel_.begin(), handle);
    return handle;
}

WindowHandle FakeDesktop::AddChild(WindowHandle parent, std::u16string className, std::u16string text) {
    const WindowHandle handle = next_++;
    windows_[handle] = Window{std::move(className), std::move(text), parent, {}, true, false};
    windows_.at(parent).children.push_back(handle);
    return handle;
}

void FakeDesktop::SetUpperCase(WindowHandle window, bool upper) { windows_.at(window).upperCase = upper; }

WindowHandle FakeDesktop::TopLevelOf(WindowHandle window) const {
    while (windows_.at(window).parent != platform::kNoWindow) window = windows_.at(window).parent;
    return window;
}

// A thread is keyed by the handle of a top-level window, its own unless ShareThread set another.
// The entry is made on first use with wakesAt zero, which means not stalled.
FakeDesktop::Thread& FakeDesktop::ThreadOf(WindowHandle window) {
    const WindowHandle top = TopLevelOf(window);
    const WindowHandle thread = windows_.at(top).thread;
    return threads_[thread == platform::kNoWindow ? top : thread];
}

void FakeDesktop::ShareThread(WindowHandle window, WindowHandle owner) {
    const WindowHandle ownerTop = TopLevelOf(owner);
    const WindowHandle thread = windows_.at(ownerTop).thread;
    // Stores the owner's thread key, not the owner itself, because ThreadOf follows just one link.
    // If B already runs on A's thread, sharing C with B records A.
    windows_.at(TopLevelOf(window)).thread = thread == platform::kNoWindow ? ownerTop : thread;
}

void FakeDesktop::Stall(WindowHandle window, std::chrono::milliseconds duration) {
    // A wait on one thread can move the clock past another's wake time without handling its queue.
    // That queue must be handled before a new stall would hold it back.
    WakeThreadsDue();
    Thread& thread = ThreadOf(window);
    // A stall that is extended keeps its start, since the hung time counts from there. Stalled at
    // 0 for 3000 ms and again at 2000 for 4000, the thread wakes at 6000 but is deemed hung from
    // 5000.
    if (!Stalled(thread)) thread.stalledSince = now_;
    // The maximum stands for ever and is stored as it is, because adding the current time to it
    // would overflow.
    thread.wakesAt = duration == std::chrono::milliseconds::max() ? duration : now_ + duration;
}

void FakeDesktop::SetAnswering(WindowHandle window, bool answering) {
    if (!answering) return Stall(window, std::chrono::milliseconds::max());
    ThreadOf(window).wakesAt = now_;
    WakeThreadsDue();
}

void FakeDesktop::Advance(std::chrono::milliseconds duration) {
    now_ += duration;
    WakeThreadsDue();
}

void FakeDesktop::WakeThreadsDue() {
    for (auto& [id, thread] : threads_) {
        if (Stalled(thread)) continue;
        std::vector<Message> queued;
        // The queue is emptied before any handler runs: a handler may send messages itself, which
        // comes back here and would otherwise handle the same ones twice or grow the vector during
        // the loop.
        queued.swap(thread.queued);
        for (const Message& message : queued) Handle(message);
    }
}

void FakeDesktop::Handle(const Message& message) {
    // The window may have been destroyed while its message was queued.
    if (!Exists(message.window)) return;
    // The handler is called through a copy, so it may destroy its own window or replace itself
    // while it runs.
    if (auto handler = windows_.at(message.window).handler) handler(message);
}

platform::Reply FakeDesktop::Take(const Message& message, const std::function<void()>& taken) {
    Handle(message);
    // A handler that destroys its window stands for a window that went before it answered.
    if (!Exists(message.window)) return platform::Reply::Gone;
    if (taken) taken();
    return platform::Reply::Answered;
}

// Expects a stalled thread. With a bound of 200 ms and 50 ms left to the wake, it waits 50 and the
// message is taken; with 300 ms left it waits 200 and gives up, leaving it to the caller whether
// the message is queued.
platform::Reply FakeDesktop::WaitFor(Thread& thread, const Message& message, std::chrono::milliseconds bound,
                                     const std::function<void()>& taken) {
    const std::chrono::milliseconds waited = std::min(bound, thread.wakesAt - now_);
    waited_ += waited;
    now_ += waited;
    if (Stalled(thread)) return platform::Reply::NoAnswer;
    WakeThreadsDue();  // what was queued before this message is handled first
    if (!Exists(message.window)) return platform::Reply::Gone;
    return Take(message, taken);
}

void FakeDesktop::OnMessage(WindowHandle window, std::function<void(const Message&)> handler) {
    windows_.at(window).handler = std::move(handler);
}

platform::Reply FakeDesktop::Deliver(const Message& message, const std::function<void()>& taken) {
    // Messages whose thread has woken by now come before this one, and their handlers may still
    // change or destroy its window.
    WakeThreadsDue();
    messages_.push_back(message);
    if (!Exists(message.window)) return platform::Reply::Gone;
    Thread& thread = ThreadOf(message.window);
    if (!Stalled(thread)) return Take(message, taken);
    switch (message.patience) {
        case platform::Patience::Brief:
            // A thread stalled since 1000 refuses from 6000 on, without moving the clock.
            if (now_ - thread.stalledSince >= kHungAfter) return platform::Reply::NoAnswer;
            return WaitFor(thread, message, platform::kBriefBound, taken);
        case platform::Patience::WhileWorking: {
            const platform::Reply reply = WaitFor(thread, message, platform::kSilenceLimit, taken);
            // The sender gets no answer, yet the message is not lost: its handler still runs once
            // the thread wakes. Only button messages come this way, and they have no `taken` step
            // that would be dropped.
            if (reply == platform::Reply::NoAnswer) thread.queued.push_back(message);
            return reply;
        }
        case platform::Patience::Queued: thread.queued.push_back(message); return platform::Reply::NoAnswer;
    }
    return platform::Reply::NoAnswer;
}

void FakeDesktop::Destroy(WindowHandle window) {
    if (!Exists(window)) return;
    // Walks a copy, because each child removes itself from this window's list. Children go before
    // their parent, as they look it up to find that list.
    for (WindowHandle child : std::vector<WindowHandle>(windows_.at(window).children)) Destroy(child);
    auto& siblings = ChildrenOf(windows_.at(window).parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    windows_.erase(window);
}

std::u16string FakeDesktop::TextOf(WindowHandle window) const { return windows_.at(window).text; }

// Sends no message, so it works on a stalled thread, leaves no log entry and does not upper-case.
void FakeDesktop::SetTextDirectly(WindowHandle window, std::u16string text) { windows_.at(window).text = std::move(text); }

bool FakeDesktop::IsVisible(WindowHandle window) const { return windows_.at(window).visible; }

void FakeDesktop::ClearLog() {
    messages_.clear();
    searches_.clear();
}

std::vector<WindowHandle>& FakeDesktop::ChildrenOf(WindowHandle parent) {
    return parent == platform::kNoWindow ? topLevel_ : windows_.at(parent).children;
}

// The search begins behind `after`, so passing each hit back in steps through all matches in list
// order.
WindowHandle FakeDesktop::FindAfter(const std::vector<WindowHandle>& list, WindowHandle after,
                                    std::u16string_view className) const {
    auto it = list.begin();
    if (after != platform::kNoWindow) {
        it = std::find(list.begin(), list.end(), after);
        if (it == list.end()) return platform::kNoWindow;  // not a child of this parent: Windows fails the call
        ++it;
    }
    for (; it != list.end(); ++it) {
        if (SameIgnoringCase(windows_.at(*it).className, className)) return *it;
    }
    return platform::kNoWindow;
}

WindowHandle FakeDesktop::FindTopWindowByClass(std::u16string_view className) {
    searches_.push_back({platform::kNoWindow, platform::kNoWindow, std::u16string(className)});
    return FindAfter(topLevel_, platform::kNoWindow, className);
}

// Reads the titles without a message, so stalled windows are found too; unlike the class searches,
// it is not logged.
WindowHandle FakeDesktop::FindTopWindowByTitle(std::u16string_view title) {
    for (WindowHandle handle : topLevel_) {
        if (SameIgnoringCase(windows_.at(handle).text, title)) return handle;
    }
    return platform::kNoWindow;
}

WindowHandle FakeDesktop::FindChild(WindowHandle parent, WindowHandle after, std::u16string_view className) {
    searches_.push_back({parent, after, std::u16string(className)});
    if (parent != platform::kNoWindow && !Exists(parent)) return platform::kNoWindow;
    return FindAfter(ChildrenOf(parent), after, className);
}

WindowHandle FakeDesktop::FirstChild(WindowHandle parent) {
    if (!Exists(parent) || windows_.at(parent).children.empty()) return platform::kNoWindow;
    return windows_.at(parent).children.front();
}

WindowHandle FakeDesktop::NextSibling(WindowHandle window) {
    if (!Exists(window)) return platform::kNoWindow;
    const auto& siblings = ChildrenOf(windows_.at(window).parent);
    // An existing window is always in its parent's list, so `it` can be advanced by one.
    auto it = std::find(siblings.begin(), siblings.end(), window);
    return (it + 1 == siblings.end()) ? platform::kNoWindow : *(it + 1);
}

platform::Reply FakeDesktop::SetText(WindowHandle window, std::u16string_view text) {
    // The text changes only if the message is taken; after a refusal or a timeout the old text
    // stands. The handler sees the text as sent, before any upper-casing.
    return Deliver({window, Kind::SetText, std::u16string(text)}, [&] {
        windows_.at(window).text = windows_.at(window).upperCase ? UpperCaseAsEdit(text) : std::u16string(text);
    });
}

platform::Answer<std::u16string> FakeDesktop::GetText(WindowHandle window, std::size_t maxCount) {
    std::u16string copied;
    const platform::Reply reply = Deliver({window, Kind::GetText, {}, static_cast<std::uint32_t>(maxCount)}, [&] {
        // Without this, maxCount - 1 would wrap round to a huge count.
        if (maxCount == 0) return;
        const std::u16string& text = windows_.at(window).text;
        // One place goes to the terminating null: a count of 5 copies "ABCD" from "ABCDEF".
        copied = text.substr(0, std::min(text.size(), maxCount - 1));
        // The copy ends at an embedded null, while GetTextLength counts the whole stored text, so
        // the two can disagree.
        copied = copied.substr(0, copied.find(u'\0'));
    });
    return {reply, reply == platform::Reply::Answered ? copied : std::u16string()};
}

platform::Answer<std::size_t> FakeDesktop::GetTextLength(WindowHandle window) {
    std::size_t length = 0;
    const platform::Reply reply = Deliver({window, Kind::GetTextLength}, [&] { length = windows_.at(window).text.size(); });
    return {reply, reply == platform::Reply::Answered ? length : 0};
}

platform::Reply FakeDesktop::LeftButtonDown(WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                            platform::Patience patience) {
    return Deliver({window, Kind::LeftButtonDown, {}, keyFlags, x, y, false, patience});
}

platform::Reply FakeDesktop::LeftButtonUp(WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                          platform::Patience patience) {
    return Deliver({window, Kind::LeftButtonUp, {}, keyFlags, x, y, false, patience});
}

void FakeDesktop::Show(WindowHandle window, bool visible) {
    // Takes effect at once, even on a stalled thread, and runs no handler. The children's own
    // flags stay as they were.
    messages_.push_back({window, Kind::Show, {}, 0, 0, 0, visible});
    if (Exists(window)) windows_.at(window).visible = visible;
}

}  // namespace corvane::fakes
