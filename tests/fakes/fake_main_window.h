// The main window in memory: its fields, timers, hide box, menu bar marks, popup and position.
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/check_window_host.h"
#include "app/main_menu.h"
#include "app/main_window_host.h"
#include "fakes/fake_entry_view.h"
#include "ui/menu_marks.h"

namespace corvane::fakes {

class FakeMainWindow : public FakeEntryView,
                       public app::MainWindowHost,
                       public ui::PlacedWindow,
                       public skimmer::SkimmerWindow,
                       public app::CheckWindowHost {
public:
    // app::MainWindowHost
    void ActivateKeyboardLayout(std::u16string_view layout) override { calls.push_back(u"layout " + std::u16string(layout)); }
    void StartTimer(app::Timer timer, std::chrono::milliseconds interval) override {
        calls.push_back(u"timer");
        running.insert(timer);
        intervals[timer] = interval;
    }
    void StopTimer(app::Timer timer) override { running.erase(timer); }
    bool HideBoxChecked() override { return hideBox; }
    void CheckHideBox() override { hideBox = true; }
    void ShowRxWindow() override { ++rxWindowShown; }
    void ShowSkimmerConnecting(bool connecting) override { skimmerConnecting = connecting; }
    // As the real window keeps them: the bar is drawn again only when a mark changes.
    void ShowMenuMark(int commandId, ui::LightMark mark) override {
        if (menuMarks.Set(commandId, mark)) ++barDrawings;
    }
    void EndProgram() override { ended = true; }
    // ui::PlacedWindow
    ui::TopLeft RestoredTopLeft() const override { return at; }
    void MoveTopLeft(ui::TopLeft to) override { at = to; }
    // skimmer::SkimmerWindow
    int PopUpAtCursor(ui::MenuTable menu) override {
        popups.push_back(menu.size());
        return popupChoice;
    }
    void StartRetryTimer(std::chrono::milliseconds pause) override { StartTimer(app::Timer::SkimmerRetry, pause); }
    void StopRetryTimer() override { StopTimer(app::Timer::SkimmerRetry); }
    // app::CheckWindowHost: the menu item "Check" and the window it shows
    void OfferCheckWindow(bool offered) override { checkOffered = offered; }
    void ShowOrHideCheckWindow() override { checkWindowShown = !checkWindowShown; }
    void HideCheckWindow() override { checkWindowShown = false; }
    bool PostCheckLookUp() override {
        ++checkLookUpsPosted;
        return postingCheckLookUps;
    }

    // The main window as the core is given it.
    app::MainWindowParts Parts() { return {.host = *this, .fields = *this, .placed = *this, .skimmer = *this}; }
    bool Running(app::Timer timer) const { return running.count(timer) != 0; }

    // What was asked of the window at start, in order: the layout activated, a timer started.
    std::vector<std::u16string> calls;
    std::set<app::Timer> running;
    std::map<app::Timer, std::chrono::milliseconds> intervals;
    std::vector<std::size_t> popups;  // the size of each menu popped up
    int popupChoice = 0;              // what the listener picks from the next popup
    bool skimmerConnecting = false;
    ui::MenuMarks menuMarks{app::kMarkedMenuItems};
    int barDrawings = 0;  // how often a changed mark had the bar drawn again
    bool hideBox = false;
    int rxWindowShown = 0;
    bool checkOffered = true;  // as the menu bar is built
    bool checkWindowShown = false;
    int checkLookUpsPosted = 0;  // the test runs the message, as the window's loop would
    bool postingCheckLookUps = true;
    bool ended = false;
    ui::TopLeft at{};
};

}  // namespace corvane::fakes
