// An in-memory desktop of windows that answers the window-system calls as Windows does.
#include "fakes/fake_desktop.h"

#include <algorithm>

namespace corvane::fakes {

namespace {

char16_t FoldCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

char16_t UpperLetter(char16_t c) {
    const bool latin1Lower = c >= 0xE0 && c <= 0xFE && c != 0xF7;
    return latin1Lower ? static_cast<char16_t>(c - 32) : FoldCase(c);
}

}  // namespace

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

void FakeDesktop::SetAnswering(WindowHandle window, bool answering) {
    windows_.at(TopLevelOf(window)).answering = answering;
}

void FakeDesktop::OnMessage(WindowHandle window, std::function<void(const Message&)> handler) {
    windows_.at(window).handler = std::move(handler);
}

platform::Reply FakeDesktop::Deliver(const Message& message) {
    messages_.push_back(message);
    if (!Exists(message.window)) return platform::Reply::Gone;
    if (!windows_.at(TopLevelOf(message.window)).answering) {
        // As long as the real send waits for a thread that does not answer before it gives up.
        waited_ += message.patience == platform::Patience::WhileWorking ? platform::kSilenceLimit : platform::kBriefBound;
        return platform::Reply::NoAnswer;
    }
    if (auto handler = windows_.at(message.window).handler) handler(message);
    return Exists(message.window) ? platform::Reply::Answered : platform::Reply::Gone;
}

void FakeDesktop::Destroy(WindowHandle window) {
    if (!Exists(window)) return;
    for (WindowHandle child : std::vector<WindowHandle>(windows_.at(window).children)) Destroy(child);
    auto& siblings = ChildrenOf(windows_.at(window).parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    windows_.erase(window);
}

std::u16string FakeDesktop::TextOf(WindowHandle window) const { return windows_.at(window).text; }

void FakeDesktop::SetTextDirectly(WindowHandle window, std::u16string text) { windows_.at(window).text = std::move(text); }

bool FakeDesktop::IsVisible(WindowHandle window) const { return windows_.at(window).visible; }

void FakeDesktop::ClearLog() {
    messages_.clear();
    searches_.clear();
}

std::vector<WindowHandle>& FakeDesktop::ChildrenOf(WindowHandle parent) {
    return parent == platform::kNoWindow ? topLevel_ : windows_.at(parent).children;
}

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
    auto it = std::find(siblings.begin(), siblings.end(), window);
    return (it + 1 == siblings.end()) ? platform::kNoWindow : *(it + 1);
}

platform::Reply FakeDesktop::SetText(WindowHandle window, std::u16string_view text) {
    const platform::Reply reply = Deliver({window, Kind::SetText, std::u16string(text)});
    if (reply == platform::Reply::Answered) {
        windows_.at(window).text = windows_.at(window).upperCase ? UpperCaseAsEdit(text) : std::u16string(text);
    }
    return reply;
}

platform::Answer<std::u16string> FakeDesktop::GetText(WindowHandle window, std::size_t maxCount) {
    const platform::Reply reply = Deliver({window, Kind::GetText, {}, static_cast<std::uint32_t>(maxCount)});
    if (reply != platform::Reply::Answered) return {reply, {}};
    if (maxCount == 0) return {reply, {}};
    const std::u16string& text = windows_.at(window).text;
    const std::u16string copied = text.substr(0, std::min(text.size(), maxCount - 1));
    return {reply, copied.substr(0, copied.find(u'\0'))};
}

platform::Answer<std::size_t> FakeDesktop::GetTextLength(WindowHandle window) {
    const platform::Reply reply = Deliver({window, Kind::GetTextLength});
    if (reply != platform::Reply::Answered) return {reply, 0};
    return {reply, windows_.at(window).text.size()};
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
    messages_.push_back({window, Kind::Show, {}, 0, 0, 0, visible});
    if (Exists(window)) windows_.at(window).visible = visible;
}

}  // namespace corvane::fakes
