// Every operation Corvane performs on the contest logger's windows.
#pragma once

#include <initializer_list>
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

// What became of a push, over every control the field feeds: all took the text; one was not found
// (no logger, a closed window, another layout) or was gone before it answered; or one did not answer
// in time (it may still take the text when the logger wakes up). Not found outweighs no answer: the
// logger will not hold the whole text either way, and no waiting mends a missing control.
enum class Delivery { Delivered, NotDelivered, NoAnswer };

// A missing control is std::nullopt; the others say how their window replied.
Delivery DeliveryOf(std::initializer_list<std::optional<platform::Reply>> controls);

// The two top windows a push starts from.
enum class LoggerWindow { Contest, NewQso };

// No state: each operation finds its top window again and walks its whole path afresh, so a
// logger restarted meanwhile is simply found again. A missing window is no error.
class LoggerBridge {
public:
    explicit LoggerBridge(platform::WindowSystem& windows) : windows_(windows) {}

    platform::WindowHandle FindContestWindow();
    platform::WindowHandle FindNewQsoWindow();

    // A push that the logger did not answer in time still reaches it when it wakes up: the system
    // keeps the message, in order, so its control ends up with the newest text.
    // The outcome is known from the push's own replies: telling it costs no further call.
    Delivery PushHeardCall(std::u16string_view text);
    Delivery PushHeardNumber(std::u16string_view text);
    Delivery PushWorkedNumber(std::u16string_view text);
    // Into the worked-call memo, then the worked-call edit; either may be missing alone.
    Delivery PushWorkedCall(std::u16string_view text);
    // The heard-number control's text, at most nine characters; nothing when it is not there or
    // did not answer.
    std::optional<std::u16string> ReadHeardNumber();
    // The same under a contest window the caller has just looked for (nothing under kNoWindow).
    std::optional<std::u16string> ReadHeardNumber(platform::WindowHandle contest);
    // A left click at the save toolbar's top-left corner, waiting as long as the logger works on it.
    SaveOutcome PressLoggerSave();
    void ShowContestWindow(bool visible);

private:
    platform::WindowHandle FindWorkedCallContainer(platform::WindowHandle newQso);
    std::optional<platform::Reply> SetTextOf(platform::WindowHandle target, std::u16string_view text);
    Delivery PushAlong(platform::WindowHandle top, ChildPath path, std::u16string_view text);

    platform::WindowSystem& windows_;
};

}  // namespace corvane::logger
