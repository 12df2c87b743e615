// Every operation Corvane performs on the contest logger's windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logger/child_path.h"
#include "platform/window_system.h"

namespace corvane::logger {

// What became of a press of the logger's save toolbar.
enum class SaveOutcome {
    Pressed,     // the logger has handled the press and the release
    NoToolbar,   // no new-QSO window or no toolbar in it: nothing was pressed
    NoAnswer,    // the logger stopped answering: the press may or may not be handled later
};

// No state: each operation finds its top window again and walks its whole path afresh, so a
// logger restarted meanwhile is simply found again. A missing window is no error.
class LoggerBridge {
public:
    explicit LoggerBridge(platform::WindowSystem& windows) : windows_(windows) {}

    platform::WindowHandle FindContestWindow();
    platform::WindowHandle FindNewQsoWindow();

    // A push that the logger did not answer in time still reaches it when it wakes up: the system
    // keeps the message, in order, so its control ends up with the newest text.
    void PushHeardCall(std::u16string_view text);
    void PushHeardNumber(std::u16string_view text);
    void PushWorkedNumber(std::u16string_view text);
    // Into the worked-call memo, then the worked-call edit; either may be missing alone.
    void PushWorkedCall(std::u16string_view text);
    // The heard-number control's text, at most nine characters; nothing when it is not there or
    // did not answer.
    std::optional<std::u16string> ReadHeardNumber();
    // A left click at the save toolbar's top-left corner, waiting as long as the logger works on it.
    SaveOutcome PressLoggerSave();
    void ShowContestWindow(bool visible);

private:
    platform::WindowHandle FindWorkedCallContainer(platform::WindowHandle newQso);
    void PushAlong(platform::WindowHandle top, ChildPath path, std::u16string_view text);

    platform::WindowSystem& windows_;
};

}  // namespace corvane::logger
