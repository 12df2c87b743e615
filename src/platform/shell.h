// Starting other programs through the Windows shell, and the boxes that report to the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::platform {

struct LaunchResult {
    bool started = false;
    std::uint32_t lastError = 0;  // GetLastError after a refused launch
};

class Shell {
public:
    virtual ~Shell() = default;
    // True when `path` names an existing entry that is not a folder (links followed, target readable).
    virtual bool FileExists(std::u16string_view path) = 0;
    // ShellExecuteExW with verb "open", SEE_MASK_UNICODE alone, no owner, SW_SHOWNORMAL.
    virtual LaunchResult Open(std::u16string_view file, std::u16string_view parameters,
                              std::u16string_view directory) = 0;
    // The system's message text for an error code (FormatMessageW), as the system gives it.
    virtual std::u16string SystemMessage(std::uint32_t code) = 0;
};

enum class BoxIcon { None, Warning, Error };
// The caption of every box with the warning icon.
inline constexpr std::u16string_view kWarningCaption = u"Warning";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with one OK button, owned by Corvane's active window.
    virtual void Show(std::u16string_view text, std::u16string_view caption, BoxIcon icon) = 0;
};

}  // namespace corvane::platform
