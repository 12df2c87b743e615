// The logger's window tree laid out in a fake desktop, with decoys where a careless walk goes wrong.
#include "fakes/fake_logger_tree.h"

namespace corvane::fakes {

namespace {

// Builds up to two top-level windows with nested panels, noting the handles of the targets in the
// tree and those of the other text controls as decoys. BuildLoggerTree runs Contest and NewQso as
// the options ask, then puts both windows on one thread. The order of the calls is the layout:
// children are searched in the order they were made, so moving a line changes which panel or edit
// comes first.
struct Builder {
    FakeDesktop& desktop;
    LoggerTree& tree;

    WindowHandle Panel(WindowHandle parent) { return desktop.AddChild(parent, u"TPanel"); }
    WindowHandle Decoy(WindowHandle parent, const char16_t* className) {
        const WindowHandle handle = desktop.AddChild(parent, className);
        tree.decoyEdits.push_back(handle);
        return handle;
    }

    void Contest() {
        // The window made earlier must still be empty, or the panels added here would no longer be
        // its first ones.
        tree.contest = options.contestMadeEarlier ? options.contestMadeEarlier
                                                  : desktop.AddTopWindow(u"TfmContestNew", u"Contest");
        const WindowHandle a = Panel(tree.contest);
        Decoy(Panel(tree.contest), u"TdxEdit");  // a second top panel, never on a path
        const WindowHandle a1 = Panel(a);
        Decoy(a1, u"TdxEdit");
        // The path takes the second panel of `a`. Its first panel worked-number and heard branches
        // split below: `b`'s first panel leads to the worked number, its second to the heard
        // edits.
        const WindowHandle b = Panel(a);
        Panel(a);
        WorkedNumberBranch(Panel(b));
        const WindowHandle d = Panel(b);
        Decoy(Panel(d), u"TdxEdit");
        const WindowHandle e = Panel(d);
        const WindowHandle dock = desktop.AddChild(e, u"TTBDock");
        Decoy(Panel(desktop.AddChild(e, u"TTBDock")), u"TdxEdit");
        const WindowHandle toolWindow = desktop.AddChild(dock, u"TTBToolWindow");
        const WindowHandle heard = Panel(toolWindow);
        Decoy(Panel(toolWindow), u"TdxEdit");
        HeardEdits(heard);
    }

    void HeardEdits(WindowHandle heard) {
        // With fewer than two edits the missing handles stay 0.
        for (int i = 1; i <= options.heardEdits; ++i) {
            const WindowHandle edit = desktop.AddChild(heard, u"TdxEdit");
            if (i == 1) tree.heardNumber = edit;
            else if (i == 2) tree.heardCall = edit;
            else tree.decoyEdits.push_back(edit);
        }
    }

    void WorkedNumberBranch(WindowHandle b1) {
        Decoy(b1, u"TDBEdit");
        Decoy(desktop.AddChild(b1, u"TGroupBox"), u"TDBEdit");
        // The target is the first edit in the second group box; the edits before, beside and after
        // it are decoys.
        const WindowHandle second = desktop.AddChild(b1, u"TGroupBox");
        tree.workedNumber = desktop.AddChild(second, u"TDBEdit");
        Decoy(second, u"TDBEdit");
        Decoy(desktop.AddChild(b1, u"TGroupBox"), u"TDBEdit");
    }

    void NewQso() {
        tree.newQso = desktop.AddTopWindow(u"TfmEditNewQso", u"New QSO");
        if (options.toolBarBeforeFirstPanel) desktop.AddChild(tree.newQso, u"TToolBar");
        const WindowHandle first = Panel(tree.newQso);
        // The target tool bar is the one between the two panels, not simply the first of its
        // class.
        tree.saveToolBar = desktop.AddChild(tree.newQso, u"TToolBar");
        const WindowHandle second = Panel(tree.newQso);
        desktop.AddChild(tree.newQso, u"TToolBar");
        if (options.workedCallUnderSecondPanel) {
            Decoy(first, u"TEdit");
            WorkedCallPanels(second);
        } else {
            WorkedCallPanels(first);
            // Gives this panel a fourth child panel as well, but with a lone edit in it.
            for (int i = 0; i < 4; ++i) Decoy(Panel(second), u"TEdit");
        }
    }

    void WorkedCallPanels(WindowHandle container) {
        // Three panels come first, which makes `x` the fourth.
        for (int i = 1; i <= 3; ++i) {
            const WindowHandle decoy = Panel(container);
            Decoy(decoy, u"TdxMemo");
            Decoy(decoy, u"TEdit");
        }
        const WindowHandle x = Panel(container);
        Decoy(Panel(container), u"TEdit");
        Decoy(x, u"TEdit");  // an edit before the memo: order counts per class only
        if (options.workedCallMemo) {
            tree.workedCallMemo = desktop.AddChild(x, u"TdxMemo");
            Decoy(x, u"TdxMemo");
        }
        // Counts from 2 because the decoy edit above is the first, so the default of 8 gives the
        // target and one edit after it. Below 7 the target's handle stays 0.
        for (int i = 2; i <= options.workedCallEdits; ++i) {
            const WindowHandle edit = desktop.AddChild(x, u"TEdit");
            if (i == 7) tree.workedCallEdit = edit;
            else tree.decoyEdits.push_back(edit);
        }
    }

    const LoggerTreeOptions& options;
};

}  // namespace

LoggerTree BuildLoggerTree(FakeDesktop& desktop, const LoggerTreeOptions& options) {
    LoggerTree tree;
    Builder builder{desktop, tree, options};
    if (options.contestWindow) builder.Contest();
    if (options.newQsoWindow) builder.NewQso();
    // One program: its windows stop answering together.
    if (tree.contest && tree.newQso) desktop.ShareThread(tree.newQso, tree.contest);
    return tree;
}

}  // namespace corvane::fakes
