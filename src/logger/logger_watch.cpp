// Keeping Corvane in step with the logger: heard-number read-back, the fields' lights, closing with it.
#include "logger/logger_watch.h"

namespace corvane::logger {

void LoggerWatch::Timer1Timer() {
    bridge_.ListenAgain();
    const platform::WindowHandle contest = bridge_.FindContestWindow();
    // Started once only: restarting a running timer would reset its period.
    if (!watching_ && contest != platform::kNoWindow) {
        watching_ = true;
        host_.StartTimer2();
    }
    // Before the read-back, so that a heard number typed while the logger was away reaches it
    // first and is read back unchanged, instead of being replaced by the logger's empty control.
    Follow(LoggerWindow::Contest, contest, seenContest_);
    Follow(LoggerWindow::NewQso, bridge_.FindNewQsoWindow(), seenNewQso_);
    presence_.ConfirmFieldsInDoubt();
    if (!presence_.HeardNumberHeld()) return;
    // Nothing read leaves the field as it is: a logger that is briefly away must not wipe it.
    // The contest window found above serves the read-back too: a second search would be a further
    // wineserver trip every tick.
    if (auto heardNumber = bridge_.ReadHeardNumber(contest)) fields_.SetField(fields::Field::NR1, *heardNumber);
}

void LoggerWatch::Follow(LoggerWindow window, platform::WindowHandle now, Seen& seen) {
    if (now == seen.handle) {
        if (seen.settlingTicks > 0 && now != platform::kNoWindow) {
            --seen.settlingTicks;
            presence_.LoggerWindowSettling(window);
        }
        return;
    }
    if (seen.handle != platform::kNoWindow) presence_.LoggerWindowGone(window);
    seen = {now, 0};
    if (now == platform::kNoWindow) return;
    presence_.LoggerWindowBack(window);
    seen.settlingTicks = kSettlingTicks;
}

void LoggerWatch::Timer2Timer() {
    if (bridge_.FindContestWindow() == platform::kNoWindow) host_.CloseMainWindow();
}

}  // namespace corvane::logger
