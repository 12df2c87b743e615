// The entry panel and the logger watch over a fake desktop, wired as the application wires them; the
// logger is there once a test builds its tree.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_entry_view.h"
#include "fakes/fake_logger_tree.h"
#include "fakes/fake_shell.h"
#include "logger/logger_watch.h"

namespace corvane::fakes {

// Counts what the watch asks of the main window.
class FakeWatchHost : public logger::WatchHost {
public:
    void StartTimer2() override { ++timer2Starts; }
    void CloseMainWindow() override { ++closes; }
    int timer2Starts = 0, closes = 0;
};

struct EntryAndWatch {
    FakeDesktop desktop;
    LoggerTree tree;
    logger::LoggerBridge bridge{desktop};
    FakeEntryView view;
    FakeShell shell;
    entry::EntryPanel panel{view, bridge, shell};
    FakeWatchHost host;
    logger::LoggerWatch watch{bridge, host, panel, panel};

    // What the logger's controls hold, and what they should hold after the fields: heard call, heard
    // number, worked-call memo and edit, worked number.
    std::vector<std::u16string> LoggerEntry() const {
        return {desktop.TextOf(tree.heardCall), desktop.TextOf(tree.heardNumber), desktop.TextOf(tree.workedCallMemo),
                desktop.TextOf(tree.workedCallEdit), desktop.TextOf(tree.workedNumber)};
    }
    std::vector<std::u16string> FieldsEntry() {
        return {view.FieldText(fields::Field::CallHRD), view.FieldText(fields::Field::NR1),
                view.FieldText(fields::Field::CallWKD), view.FieldText(fields::Field::CallWKD),
                view.FieldText(fields::Field::NR2)};
    }
    // Half a second passes and the watch ticks, as Timer1 does.
    void Tick() {
        desktop.Advance(std::chrono::milliseconds(500));
        watch.Timer1Timer();
    }
};

}  // namespace corvane::fakes
