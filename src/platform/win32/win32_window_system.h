// The window-system seam over user32.
#pragma once

#include "platform/window_system.h"

namespace corvane::win32 {

// Every message to another program is sent synchronously but gives up after a short wait, and at
// once when the system already deems the receiver hung, so a frozen logger cannot freeze Corvane.
class Win32WindowSystem : public platform::WindowSystem {
public:
    static constexpr unsigned kSendTimeoutMs = 1000;

    platform::WindowHandle FindTopWindowByClass(std::u16string_view className) override;
    platform::WindowHandle FindTopWindowByTitle(std::u16string_view title) override;
    platform::WindowHandle FindChild(platform::WindowHandle parent, platform::WindowHandle after,
                                     std::u16string_view className) override;
    platform::WindowHandle FirstChild(platform::WindowHandle parent) override;
    platform::WindowHandle NextSibling(platform::WindowHandle window) override;
    void SetText(platform::WindowHandle window, std::u16string_view text) override;
    std::optional<std::u16string> GetText(platform::WindowHandle window, std::size_t maxCount) override;
    std::size_t GetTextLength(platform::WindowHandle window) override;
    void LeftButtonDown(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y) override;
    void LeftButtonUp(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y) override;
    void Show(platform::WindowHandle window, bool visible) override;
};

}  // namespace corvane::win32
