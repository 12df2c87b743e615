// Keeping Corvane in step with the logger: heard-number read-back, the fields' lights, closing with it.
#pragma once

#include "fields/field_setter.h"
#include "logger/logger_bridge.h"

namespace corvane::logger {

// What the watch asks of the main window.
class WatchHost {
public:
    virtual ~WatchHost() = default;
    virtual void StartTimer2() = 0;
    // Close the main window exactly as the user's close does.
    virtual void CloseMainWindow() = 0;
};

// Told when a top window of the logger is found missing, or found again, by a tick. A window
// replaced between two ticks is told as gone, then back. A window that has just appeared may still
// be making its controls: for kSettlingTicks ticks after it is back it is told as settling.
class LoggerPresence {
public:
    virtual ~LoggerPresence() = default;
    virtual void LoggerWindowGone(LoggerWindow window) = 0;
    virtual void LoggerWindowBack(LoggerWindow window) = 0;
    virtual void LoggerWindowSettling(LoggerWindow window) = 0;
    // On every tick: what the logger may or may not hold is checked again.
    virtual void ConfirmFieldsInDoubt() = 0;
    // The logger holds the heard number as the field shows it (or it was never pushed): only then is
    // the logger the authority for it. A text it has not taken yet must not be replaced by its own.
    virtual bool HeardNumberHeld() const = 0;
};

inline constexpr int kSettlingTicks = 6;

class LoggerWatch {
public:
    // The heard number read back from the logger goes into the heard-number field through fields.
    LoggerWatch(LoggerBridge& bridge, WatchHost& host, fields::FieldSetter& fields, LoggerPresence& presence)
        : bridge_(bridge), host_(host), fields_(fields), presence_(presence) {}

    // Waits at most once on a logger that does not answer: the bridge is told to ask it again, and
    // one send left unanswered spares the tick's others.
    void Timer1Timer();
    void Timer2Timer();

    bool Watching() const { return watching_; }

private:
    struct Seen {
        platform::WindowHandle handle = platform::kNoWindow;
        int settlingTicks = 0;
    };
    void Follow(LoggerWindow window, platform::WindowHandle now, Seen& seen);

    LoggerBridge& bridge_;
    WatchHost& host_;
    fields::FieldSetter& fields_;
    LoggerPresence& presence_;
    // What the previous tick found, compared only for identity and never sent anything: another
    // handle is another window, whose controls hold none of what its predecessor took.
    Seen seenContest_, seenNewQso_;
    // Once the contest window has been seen, its disappearance closes Corvane; there is no way back.
    bool watching_ = false;
};

}  // namespace corvane::logger
