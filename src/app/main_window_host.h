// What the application core asks of the main window: the one host interface between them.
#pragma once

#include <chrono>
#include <string_view>

#include "entry/entry_view.h"
#include "ui/light_mark.h"
#include "ui/menu_table.h"
#include "ui/window_position.h"

namespace corvane::app {

// The main window's timers; SkimmerRetry paces the attempts to reach CW Skimmer.
enum class Timer { Timer1, Timer2, CwTimer, SkimmerRetry };

class MainWindowHost : public entry::EntryView, public ui::PlacedWindow {
public:
    // Starting a timer that runs restarts nothing: its period goes on.
    // Loads the keyboard layout of that name and makes it the active one (the old one is not restored).
    virtual void ActivateKeyboardLayout(std::u16string_view) {}
    virtual void StartTimer(Timer timer, std::chrono::milliseconds interval) = 0;
    virtual void StopTimer(Timer timer) = 0;
    virtual bool HideBoxChecked() = 0;
    // Checks "Hide Contest Window Quorlog" without raising its click.
    virtual void CheckHideBox() = 0;
    virtual void ShowRxWindow() = 0;
    // Pops the menu up at the mouse pointer and waits until it closes: the command chosen, or 0.
    virtual int PopUpAtCursor(ui::MenuTable menu) = 0;
    // While connecting, "Start CW Skimmer" offers to cancel instead.
    virtual void ShowSkimmerConnecting(bool connecting) = 0;
    // The state mark beside a menu bar item's caption, told on every decoder tick; the bar is drawn
    // again only when a mark changes.
    virtual void ShowMenuMark(int commandId, ui::LightMark mark) = 0;
    // Destroys the main window, which ends the event loop and the program.
    virtual void EndProgram() = 0;
};

}  // namespace corvane::app
