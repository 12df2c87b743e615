// Every operation Corvane performs on the contest logger's windows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fields/field_setter.h"
#include "logger/child_path.h"
#include "platform/window_system.h"

namespace corvane::logger {

// What became of a press of the logger's save toolbar.
enum class SaveOutcome {
    Pressed,    // the logger answered the press and the release
    NoToolbar,  // no new-QSO window or no toolbar in it: nothing was pressed
    Silent,     // the logger had just left a message unanswered: nothing was pressed
    NoAnswer,   // pressed, but the press or the release went unanswered or its window went: it may have saved
};

// Whether the logger holds a text, over every control the field feeds: each one answered for it
// (or was read holding it); one was not found (no logger, a closed window, another layout) or was
// gone before it answered; or one did not answer, or was not asked because the logger had just
// left a message unanswered: the logger may or may not hold the text, and only a later read tells.
// Not found outweighs in doubt: no read or waiting mends a missing control.
enum class Delivery { Delivered, NotDelivered, InDoubt };

// A missing control is std::nullopt; the others say how their window replied.
Delivery DeliveryOf(std::span<const std::optional<platform::Reply>> controls);

// The two top windows a push starts from.
enum class LoggerWindow { Contest, NewQso };

// No window handle is kept: each operation finds its top window again and walks its whole path
// afresh, so a logger restarted meanwhile is simply found again. A missing window is no error.
// One thread runs every window of the logger, so one silence stands for all: after a send that got
// no answer no further send is made (each reports it was not answered) until ListenAgain, which the
// watch calls on its tick. An action thus waits at most once on a logger that does not answer, and
// one that follows right after does not wait again.
class LoggerBridge {
public:
    explicit LoggerBridge(platform::WindowSystem& windows) : windows_(windows) {}

    platform::WindowHandle FindContestWindow();
    platform::WindowHandle FindNewQsoWindow();

    // The field's whole text into the control(s) it feeds; the outcome is known from the sends' own
    // replies, so telling it costs no further call.
    Delivery Push(fields::Field field, std::u16string_view text);
    Delivery PushHeardCall(std::u16string_view text) { return Push(fields::Field::CallHRD, text); }
    Delivery PushHeardNumber(std::u16string_view text) { return Push(fields::Field::NR1, text); }
    Delivery PushWorkedNumber(std::u16string_view text) { return Push(fields::Field::NR2, text); }
    // Into the worked-call memo, then the worked-call edit; either may be missing alone.
    Delivery PushWorkedCall(std::u16string_view text) { return Push(fields::Field::CallWKD, text); }
    // Reads the field's control(s): one that holds the text is delivered; one that answers with
    // another text is pushed the text again.
    Delivery Confirm(fields::Field field, std::u16string_view text);

    // The heard-number control's text, at most nine characters; nothing when it is not there or
    // did not answer.
    std::optional<std::u16string> ReadHeardNumber();
    // The same under a contest window the caller has just looked for (nothing under kNoWindow).
    std::optional<std::u16string> ReadHeardNumber(platform::WindowHandle contest);
    // A left click at the save toolbar's top-left corner, waiting as long as the logger works on it.
    SaveOutcome PressLoggerSave();
    void ShowContestWindow(bool visible);

    // The logger is asked again from now on.
    void ListenAgain() { silent_ = false; }
    bool Silent() const { return silent_; }

private:
    // The controls a field feeds, in the order they are written; none where one is missing.
    struct Controls {
        platform::WindowHandle handles[2]{};
        std::size_t count = 0;
    };
    Controls ControlsOf(fields::Field field);
    platform::WindowHandle FindWorkedCallContainer(platform::WindowHandle newQso);
    std::optional<platform::Reply> SetTextOf(platform::WindowHandle target, std::u16string_view text);
    platform::Answer<std::u16string> GetTextOf(platform::WindowHandle target, std::size_t maxCount);
    std::optional<platform::Reply> ConfirmOne(platform::WindowHandle target, std::u16string_view text);
    platform::Reply Heard(platform::Reply reply);

    platform::WindowSystem& windows_;
    bool silent_ = false;
};

}  // namespace corvane::logger
