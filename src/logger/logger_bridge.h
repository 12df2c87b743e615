// Every operation Corvane performs on the contest logger's windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/window_system.h"

namespace corvane::logger {

// No state: each operation finds its top window again and walks its whole path afresh, so a
// logger restarted meanwhile is simply found again. A missing window is no error.
class LoggerBridge {
public:
    explicit LoggerBridge(platform::WindowSystem& windows) : windows_(windows) {}

    platform::WindowHandle FindContestWindow();
    platform::WindowHandle FindNewQsoWindow();

    void PushHeardCall(std::u16string_view text);
    void PushHeardNumber(std::u16string_view text);
    void PushWorkedNumber(std::u16string_view text);
    // Into the worked-call memo, then the worked-call edit; either may be missing alone.
    void PushWorkedCall(std::u16string_view text);
    // The heard-number control's text, at most nine characters; nothing when it is not there.
    std::optional<std::u16string> ReadHeardNumber();
    // A left click at the save toolbar's top-left corner.
    void PressLoggerSave();
    void ShowContestWindow(bool visible);

private:
    platform::WindowHandle FindWorkedCallContainer(platform::WindowHandle newQso);

    platform::WindowSystem& windows_;
};

}  // namespace corvane::logger
