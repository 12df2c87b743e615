// Keeping Corvane in step with the logger: heard-number read-back, closing with it, hiding it.
#pragma once

#include <functional>
#include <string_view>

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

class LoggerWatch {
public:
    using SetHeardNumber = std::function<void(std::u16string_view)>;

    LoggerWatch(LoggerBridge& bridge, WatchHost& host, SetHeardNumber setHeardNumber)
        : bridge_(bridge), host_(host), setHeardNumber_(std::move(setHeardNumber)) {}

    void Timer1Timer();
    void Timer2Timer();
    void cbHideClick(bool checked);
    // The last step of the main window's close: the contest window is never left hidden.
    void MainWindowClosed();

    bool Watching() const { return watching_; }

private:
    LoggerBridge& bridge_;
    WatchHost& host_;
    SetHeardNumber setHeardNumber_;
    // Once the contest window has been seen, its disappearance closes Corvane; there is no way back.
    bool watching_ = false;
};

}  // namespace corvane::logger
