// The shell seam over shell32 and kernel32, and message boxes that behave like modal dialogs.
#pragma once

#include "platform/shell.h"

namespace corvane::win32 {

class Win32Shell : public platform::Shell {
public:
    bool FileExists(std::u16string_view path) override;
    platform::LaunchResult Open(std::u16string_view file, std::u16string_view parameters,
                                std::u16string_view directory) override;
    std::u16string SystemMessage(std::uint32_t code) override;
};

// A box owned by the thread's active window, with every other window of Corvane disabled while it is open.
class Win32MessageBoxes : public platform::MessageBoxes {
public:
    void Show(std::u16string_view text, std::u16string_view caption, platform::BoxIcon icon) override;
};

}  // namespace corvane::win32
