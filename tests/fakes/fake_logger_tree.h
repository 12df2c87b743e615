// The logger's window tree laid out in a fake desktop, with decoys where a careless walk goes wrong.
#pragma once

#include "fakes/fake_desktop.h"

namespace corvane::fakes {

struct LoggerTreeOptions {
    bool contestWindow = true;
    bool newQsoWindow = true;
    // The new-QSO window's first panel has no panel of its own: the worked call lives under the second.
    bool workedCallUnderSecondPanel = false;
    int heardEdits = 3;       // "TdxEdit" children of the heard panel (number, call, a decoy)
    int workedCallEdits = 8;  // "TEdit" children of the worked-call panel (the seventh is the target)
    bool workedCallMemo = true;
    bool toolBarBeforeFirstPanel = true;
    // A contest window made earlier and still empty: its controls are made under it, as a logger
    // that is still starting up makes them after its window.
    WindowHandle contestMadeEarlier = 0;
};

// Handles of the targets; none where the options leave a target out.
struct LoggerTree {
    WindowHandle contest = 0, newQso = 0;
    WindowHandle heardCall = 0, heardNumber = 0, workedNumber = 0;
    WindowHandle workedCallMemo = 0, workedCallEdit = 0, saveToolBar = 0;
    std::vector<WindowHandle> decoyEdits;  // every other text control in the tree
};

LoggerTree BuildLoggerTree(FakeDesktop& desktop, const LoggerTreeOptions& options = {});

}  // namespace corvane::fakes
