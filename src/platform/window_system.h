// The window-system calls Corvane makes on other programs' windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

// The window system's handle of a window; 0 is "none".
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // First top-level window (hidden ones included) of this class; classes match without regard to case.
    virtual WindowHandle FindTopWindowByClass(std::u16string_view className) = 0;
    // First top-level window with exactly this title.
    virtual WindowHandle FindTopWindowByTitle(std::u16string_view title) = 0;
    // First direct child of `parent` of this class that comes after `after` (none: from the first child).
    virtual WindowHandle FindChild(WindowHandle parent, WindowHandle after, std::u16string_view className) = 0;
    virtual WindowHandle FirstChild(WindowHandle parent) = 0;
    virtual WindowHandle NextSibling(WindowHandle window) = 0;

    // WM_SETTEXT.
    virtual void SetText(WindowHandle window, std::u16string_view text) = 0;
    // WM_GETTEXT with `maxCount` (the buffer's size in units, terminating null included): the
    // characters up to the first null, or nothing when the window did not answer.
    virtual std::optional<std::u16string> GetText(WindowHandle window, std::size_t maxCount) = 0;
    // WM_GETTEXTLENGTH.
    virtual std::size_t GetTextLength(WindowHandle window) = 0;
    // WM_LBUTTONDOWN / WM_LBUTTONUP with the given key flags and client point.
    virtual void LeftButtonDown(WindowHandle window, std::uint32_t keyFlags, int x, int y) = 0;
    virtual void LeftButtonUp(WindowHandle window, std::uint32_t keyFlags, int x, int y) = 0;
    // ShowWindow with SW_SHOW or SW_HIDE.
    virtual void Show(WindowHandle window, bool visible) = 0;
};

}  // namespace corvane::platform
