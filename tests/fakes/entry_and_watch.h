// The entry panel and the logger watch over a fake desktop, wired as the application wires them; the
// logger is there once a test builds its tree.
#pragma once

#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_logger_tree.h"
#include "fakes/fake_main_window.h"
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
    FakeMainWindow view;
    FakeShell shell;
    entry::EntryPanel panel{view, bridge, shell};
    FakeWatchHost host;
    logger::LoggerWatch watch{bridge, host, panel, panel};
};

}  // namespace corvane::fakes
