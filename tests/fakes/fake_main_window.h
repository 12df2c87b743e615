// The main window in memory: its four upper-case fields, focus, timers, hide box and position.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/main_window_host.h"
#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"
#include "ui/menu_marks.h"

namespace corvane::fakes {

class FakeMainWindow : public app::MainWindowHost {
public:
    std::u16string FieldText(fields::Field field) override { return texts_[field]; }
    void SetFieldText(fields::Field field, std::u16string_view text) override { texts_[field] = UpperCaseAsEdit(text); }
    void FocusField(fields::Field field) override { focus = field; }
    void ShowFieldLight(fields::Field field, entry::Light light) override { lights[field] = light; }

    void ActivateKeyboardLayout(std::u16string_view layout) override { calls.push_back(u"layout " + std::u16string(layout)); }
    // What was asked of the window at start, in order: the layout activated, a timer started.
    std::vector<std::u16string> calls;
    void StartTimer(app::Timer timer, std::chrono::milliseconds interval) override {
        calls.push_back(u"timer");
        running.insert(timer);
        intervals[timer] = interval;
    }
    void StopTimer(app::Timer timer) override { running.erase(timer); }
    bool HideBoxChecked() override { return hideBox; }
    void CheckHideBox() override { hideBox = true; }
    void ShowRxWindow() override { ++rxWindowShown; }
    int PopUpAtCursor(ui::MenuTable menu) override {
        popups.push_back(menu.size());
        return popupChoice;
    }
    void ShowSkimmerConnecting(bool connecting) override { skimmerConnecting = connecting; }
    // As the real window keeps them: the bar is drawn again only when a mark changes.
    void ShowMenuMark(int commandId, ui::LightMark mark) override {
        if (menuMarks.Set(commandId, mark)) ++barDrawings;
    }
    void EndProgram() override { ended = true; }
    ui::TopLeft RestoredTopLeft() const override { return at; }
    void MoveTopLeft(ui::TopLeft to) override { at = to; }

    // A user typing at the end of the field: key preview, the field's own key event, then the
    // control changes and tells the panel.
    void Type(entry::EntryPanel& panel, fields::Field field, std::u16string_view keys) {
        for (char16_t key : keys) {
            panel.FormKeyPress(key);
            panel.FieldKeyPress(field, key);
            if (key == entry::kEnter || key == entry::kEscape) continue;
            SetFieldText(field, FieldText(field) + key);
            panel.FieldChanged(field);
        }
    }
    bool Running(app::Timer timer) const { return running.count(timer) != 0; }

    std::optional<fields::Field> focus;
    std::map<fields::Field, entry::Light> lights;  // as last shown; absent: never shown
    std::set<app::Timer> running;
    std::map<app::Timer, std::chrono::milliseconds> intervals;
    std::vector<std::size_t> popups;  // the size of each menu popped up
    int popupChoice = 0;              // what the listener picks from the next popup
    bool skimmerConnecting = false;
    ui::MenuMarks menuMarks{app::kMarkedMenuItems};
    int barDrawings = 0;  // how often a changed mark had the bar drawn again
    bool hideBox = false;
    int rxWindowShown = 0;
    bool ended = false;
    ui::TopLeft at{};

private:
    std::map<fields::Field, std::u16string> texts_;
};

}  // namespace corvane::fakes
