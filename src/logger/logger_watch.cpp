// Keeping Corvane in step with the logger: heard-number read-back, closing with it, hiding it.
#include "logger/logger_watch.h"

namespace corvane::logger {

void LoggerWatch::Timer1Timer() {
    // Started once only: restarting a running timer would reset its period.
    if (!watching_ && bridge_.FindContestWindow() != platform::kNoWindow) {
        watching_ = true;
        host_.StartTimer2();
    }
    // Nothing read leaves the field as it is: a logger that is briefly away must not wipe it.
    if (auto heardNumber = bridge_.ReadHeardNumber()) setHeardNumber_(*heardNumber);
}

void LoggerWatch::Timer2Timer() {
    if (bridge_.FindContestWindow() == platform::kNoWindow) host_.CloseMainWindow();
}

void LoggerWatch::cbHideClick(bool checked) { bridge_.ShowContestWindow(!checked); }

void LoggerWatch::MainWindowClosed() { bridge_.ShowContestWindow(true); }

}  // namespace corvane::logger
