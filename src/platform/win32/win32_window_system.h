// The window-system seam over user32.
#pragma once

#include <array>
#include <cstdint>

#include "platform/window_system.h"

namespace corvane::win32 {

// Every message to another program is sent synchronously but gives up after a short wait, and at
// once when the system already deems the receiver hung, so a frozen logger or decoder cannot
// freeze Corvane. A message that was not answered in time is lost (Windows refuses it, Wine drops
// it): the caller treats what it carried as in doubt and checks again.
// A patient send queues a button message and waits as long as the receiver keeps answering, giving
// up once it has answered nothing for kSilenceLimitMs; the message stays queued. A queued send
// does not wait at all.
class Win32WindowSystem : public platform::WindowSystem {
public:
    static constexpr unsigned kBriefTimeoutMs = static_cast<unsigned>(platform::kBriefBound.count());
    static constexpr unsigned kSilenceLimitMs = static_cast<unsigned>(platform::kSilenceLimit.count());

    platform::WindowHandle FindTopWindowByClass(std::u16string_view className) override;
    platform::WindowHandle FindTopWindowByTitle(std::u16string_view title) override;
    platform::WindowHandle FindChild(platform::WindowHandle parent, platform::WindowHandle after,
                                     std::u16string_view className) override;
    platform::WindowHandle FirstChild(platform::WindowHandle parent) override;
    platform::WindowHandle NextSibling(platform::WindowHandle window) override;
    platform::Reply SetText(platform::WindowHandle window, std::u16string_view text) override;
    platform::Answer<std::u16string> GetText(platform::WindowHandle window, std::size_t maxCount) override;
    platform::Answer<std::size_t> GetTextLength(platform::WindowHandle window) override;
    platform::Reply LeftButtonDown(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                   platform::Patience patience) override;
    platform::Reply LeftButtonUp(platform::WindowHandle window, std::uint32_t keyFlags, int x, int y,
                                 platform::Patience patience) override;
    void Show(platform::WindowHandle window, bool visible) override;

private:
    platform::Reply Send(platform::WindowHandle window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                         std::uintptr_t* result = nullptr);
    // A button message as Brief waits for it, or as long as the receiver keeps working on it.
    platform::Reply SendButton(platform::WindowHandle window, unsigned message, std::uint32_t keyFlags, int x, int y,
                               platform::Patience patience);
    bool AnsweredLately(platform::WindowHandle window) const;
    void NoteAnswer(platform::WindowHandle window);

    // The system deems a window hung only after its thread has taken no message for five seconds, so
    // one that answered within the last second cannot be: a keystroke's sends skip the question
    // (a trip through the wineserver each under Wine). A few windows are remembered, the oldest
    // answer giving way.
    struct RecentAnswer {
        platform::WindowHandle window = platform::kNoWindow;
        std::uint32_t tick = 0;
    };
    std::array<RecentAnswer, 8> recentAnswers_{};
};

}  // namespace corvane::win32
