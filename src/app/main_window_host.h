// What the application core asks of the main window: the one host interface between them.
#pragma once

#include "entry/entry_view.h"
#include "ui/window_position.h"

namespace corvane::app {

enum class Timer { Timer1, Timer2, CwTimer };

class MainWindowHost : public entry::EntryView, public ui::PlacedWindow {
public:
    // Starting a timer that runs restarts nothing: its period goes on.
    virtual void StartTimer(Timer timer) = 0;
    virtual void StopTimer(Timer timer) = 0;
    virtual bool HideBoxChecked() = 0;
    // Checks "Hide Contest Window Quorlog" without raising its click.
    virtual void CheckHideBox() = 0;
    virtual void ShowRxWindow() = 0;
    // Destroys the main window, which ends the event loop and the program.
    virtual void EndProgram() = 0;
};

}  // namespace corvane::app
