// The main window as the application core sees it: one small interface for each part that uses it.
#pragma once

#include <chrono>
#include <string_view>

#include "entry/entry_view.h"
#include "skimmer/skimmer_link.h"
#include "ui/light_mark.h"
#include "ui/window_position.h"

namespace corvane::app {

// The main window's timers; SkimmerRetry paces the attempts to reach CW Skimmer.
enum class Timer { Timer1, Timer2, CwTimer, SkimmerRetry };

// What the core's own sequences ask of the main window: start and close, its timers, its check box
// and its menu bar.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // Loads the keyboard layout of that name and makes it the active one (the old one is not restored).
    virtual void ActivateKeyboardLayout(std::u16string_view) {}
    // Starting a timer that runs restarts nothing: its period goes on.
    virtual void StartTimer(Timer timer, std::chrono::milliseconds interval) = 0;
    virtual void StopTimer(Timer timer) = 0;
    virtual bool HideBoxChecked() = 0;
    // Checks "Hide Contest Window Quorlog" without raising its click.
    virtual void CheckHideBox() = 0;
    virtual void ShowRxWindow() = 0;
    // While connecting, "Start CW Skimmer" offers to cancel instead.
    virtual void ShowSkimmerConnecting(bool connecting) = 0;
    // The state mark beside a menu bar item's caption, told on every decoder tick; the bar is drawn
    // again only when a mark changes.
    virtual void ShowMenuMark(int commandId, ui::LightMark mark) = 0;
    // Destroys the main window, which ends the event loop and the program.
    virtual void EndProgram() = 0;
};

// The main window by the parts of the core that use it: the core's sequences, the entry panel, the
// window's settings and the skimmer link.
struct MainWindowParts {
    MainWindowHost& host;
    entry::EntryView& fields;
    ui::PlacedWindow& placed;
    skimmer::SkimmerWindow& skimmer;
};

}  // namespace corvane::app
