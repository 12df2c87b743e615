// The logger bridge against a fake logger tree: each operation reaches its one control, or nothing.
#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_desktop.h"
#include "fakes/fake_logger_tree.h"
#include "logger/logger_bridge.h"

namespace corvane {
namespace {

using fakes::FakeDesktop;
using fakes::LoggerTree;
using fakes::LoggerTreeOptions;
using Kind = FakeDesktop::Kind;

// Drives the real bridge against a fake desktop and checks the messages and searches that desktop
// records. A test builds a logger tree, calls the bridge, then compares the recorded windows with
// the handles kept in the tree. The bridge and the tests share one desktop object, so whatever is
// built, destroyed or silenced in it is what the bridge meets on its next call. Handles in the
// tree belong to the last build.
class LoggerBridgeTest : public ::testing::Test {
protected:
    void Build(const LoggerTreeOptions& options = {}) {
        tree = fakes::BuildLoggerTree(desktop, options);
        // The log starts empty here, so the exact message counts in the tests cover only what the
        // bridge does afterwards.
        desktop.ClearLog();
    }
    // Keeps the order of sending and any repeats, so comparing the result with a list also catches
    // a control written twice or in the wrong order.
    std::vector<platform::WindowHandle> SetTextTargets() const {
        std::vector<platform::WindowHandle> targets;
        for (const auto& message : desktop.Messages()) {
            if (message.kind == Kind::SetText) targets.push_back(message.window);
        }
        return targets;
    }
    // No search may run with a null parent except the top-level lookups themselves.
    void ExpectNoDesktopWideChildSearch() const {
        // A failed lookup gives kNoWindow, and a child search with that as its parent would run
        // over the whole desktop and could hit another program's window. Only the two top-level
        // class names may therefore appear with no parent.
        for (const auto& search : desktop.Searches()) {
            if (search.parent == platform::kNoWindow) {
                EXPECT_TRUE(search.className == u"TfmContestNew" || search.className == u"TfmEditNewQso")
                    << "a child search ran on the desktop for " << std::string(search.className.begin(), search.className.end());
            }
        }
    }

    // Declared before the bridge because members are built in this order and the bridge is
    // constructed from the desktop.
    FakeDesktop desktop;
    LoggerTree tree;
    logger::LoggerBridge bridge{desktop};
};

struct PushCase {
    const char* name;
    std::function<void(logger::LoggerBridge&, std::u16string_view)> push;
    // A function rather than a fixed list, because the handles exist only once the tree for that
    // run has been built.
    std::function<std::vector<platform::WindowHandle>(const LoggerTree&)> targets;
};

TEST_F(LoggerBridgeTest, EachPushWritesItsControlsAndNothingElse) {
    const PushCase cases[] = {
        {"heard call", [](auto& b, auto t) { b.PushHeardCall(t); }, [](const LoggerTree& t) { return std::vector{t.heardCall}; }},
        {"heard number", [](auto& b, auto t) { b.PushHeardNumber(t); }, [](const LoggerTree& t) { return std::vector{t.heardNumber}; }},
        {"worked number", [](auto& b, auto t) { b.PushWorkedNumber(t); }, [](const LoggerTree& t) { return std::vector{t.workedNumber}; }},
        {"worked call", [](auto& b, auto t) { b.PushWorkedCall(t); },
         [](const LoggerTree& t) { return std::vector{t.workedCallMemo, t.workedCallEdit}; }},
    };
    for (const bool underSecondPanel : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (underSecondPanel ? ", worked call under the second panel" : ""));
            // Assigned in place, not replaced by a local object: the bridge was constructed with
            // this member and must see the new tree. The old log and windows go with it, so each
            // of the eight runs starts clean.
            desktop = FakeDesktop();
            Build({.workedCallUnderSecondPanel = underSecondPanel});
            c.push(bridge, u"DL1ABC");
            const auto expected = c.targets(tree);
            EXPECT_EQ(SetTextTargets(), expected);
            for (auto target : expected) EXPECT_EQ(desktop.TextOf(target), u"DL1ABC");
            // The decoys are edits the push must pass over; text in one would mean the walk
            // counted its way to the wrong control.
            for (auto decoy : tree.decoyEdits) EXPECT_EQ(desktop.TextOf(decoy), u"");
            ExpectNoDesktopWideChildSearch();
        }
    }
}

TEST_F(LoggerBridgeTest, EmptyTextIsWrittenAndTheSameTextIsWrittenAgain) {
    Build();
    bridge.PushHeardCall(u"DL1ABC");
    bridge.PushHeardCall(u"DL1ABC");
    bridge.PushHeardCall(u"");
    // Three pushes must make three messages: the bridge neither drops a repeated text nor treats
    // an empty one as nothing to send. Index 1 is the repeat, index 2 the emptying.
    ASSERT_EQ(desktop.Messages().size(), 3u);
    EXPECT_EQ(desktop.Messages()[1].text, u"DL1ABC");
    EXPECT_EQ(desktop.Messages()[2].text, u"");
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"");
}

TEST_F(LoggerBridgeTest, NoLoggerMeansNoMessageAnywhere) {
    Build({.contestWindow = false, .newQsoWindow = false});
    desktop.AddTopWindow(u"TPanel");  // a stray top-level window a desktop-wide search would find
    bridge.PushHeardCall(u"A");
    bridge.PushHeardNumber(u"1");
    bridge.PushWorkedNumber(u"2");
    bridge.PushWorkedCall(u"B");
    bridge.PressLoggerSave();
    bridge.ShowContestWindow(false);
    EXPECT_EQ(bridge.ReadHeardNumber(), std::nullopt);
    EXPECT_EQ(bridge.FindContestWindow(), platform::kNoWindow);
    EXPECT_TRUE(desktop.Messages().empty());
    ExpectNoDesktopWideChildSearch();
}

TEST_F(LoggerBridgeTest, FirstContestWindowInTheWindowOrderIsUsedAndClassCaseIsIgnored) {
    Build();
    // The newest window comes first in the order, and its upper-case class name still has to
    // match.
    const auto first = desktop.AddTopWindow(u"TFMCONTESTNEW", u"newest, so on top", false);
    EXPECT_EQ(bridge.FindContestWindow(), first);
    bridge.PushHeardCall(u"X");  // the first has no children: nothing is written
    // The bridge does not fall back to the older contest window, although that one has the
    // control.
    EXPECT_TRUE(SetTextTargets().empty());
}

TEST_F(LoggerBridgeTest, HiddenContestWindowIsStillWrittenAndRead) {
    Build();
    bridge.ShowContestWindow(false);
    EXPECT_FALSE(desktop.IsVisible(tree.contest));
    bridge.PushHeardNumber(u"599");
    EXPECT_EQ(bridge.ReadHeardNumber(), u"599");
    bridge.ShowContestWindow(true);
    EXPECT_TRUE(desktop.IsVisible(tree.contest));
}

TEST_F(LoggerBridgeTest, SingleHeardEditTakesTheNumberAndTheCallGoesNowhere) {
    Build({.heardEdits = 1});
    bridge.PushHeardNumber(u"001");
    // Pushed after the number on purpose: a call that fell back to the only edit would overwrite
    // 001, and both checks below would show it.
    bridge.PushHeardCall(u"DL1ABC");
    EXPECT_EQ(SetTextTargets(), std::vector{tree.heardNumber});
    EXPECT_EQ(bridge.ReadHeardNumber(), u"001");
    ExpectNoDesktopWideChildSearch();
}

// The memo and the edit are looked up separately, so one of them missing must not keep the text
// from the other.
TEST_F(LoggerBridgeTest, WorkedCallTargetsAreIndependent) {
    struct Case {
        const char* name;
        LoggerTreeOptions options;
        bool memoWritten, editWritten;
    };
    const Case cases[] = {
        {"three edits: memo only", {.workedCallEdits = 3}, true, false},
        {"no memo: edit only", {.workedCallMemo = false}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = FakeDesktop();
        Build(c.options);
        bridge.PushWorkedCall(u"OK1XYZ");
        std::vector<platform::WindowHandle> expected;
        if (c.memoWritten) expected.push_back(tree.workedCallMemo);
        if (c.editWritten) expected.push_back(tree.workedCallEdit);
        EXPECT_EQ(SetTextTargets(), expected);
        ExpectNoDesktopWideChildSearch();
    }
}

TEST_F(LoggerBridgeTest, WorkedCallWalkStopsWhenThereIsNoSecondPanel) {
    const auto newQso = desktop.AddTopWindow(u"TfmEditNewQso");
    // The inner call returns the toolbar, which becomes the parent of this panel. The new-QSO
    // window thus has only one panel as a direct child, the one added next.
    desktop.AddChild(desktop.AddChild(newQso, u"TToolBar"), u"TPanel");  // panels deeper down do not count
    desktop.AddChild(newQso, u"TPanel");
    bridge.PushWorkedCall(u"X");
    EXPECT_TRUE(desktop.Messages().empty());
    // This shows that the walk stopped: a missing second panel passed on as a parent would be
    // recorded as a child search on the desktop.
    ExpectNoDesktopWideChildSearch();
}

TEST_F(LoggerBridgeTest, ReadBackAsksForNineCharactersAndAnEmptyControlReadsEmpty) {
    Build();
    desktop.SetTextDirectly(tree.heardNumber, u"1234567890");
    EXPECT_EQ(bridge.ReadHeardNumber(), u"123456789");
    // The size asked for includes the terminating null, so 10 leaves room for nine characters and
    // the tenth digit, 0, is cut off.
    EXPECT_EQ(desktop.Messages().back().flags, 10u);
    desktop.SetTextDirectly(tree.heardNumber, u"");
    // An empty control is an answer and reads as an empty text, unlike nullopt, which means
    // nothing could be read.
    EXPECT_EQ(bridge.ReadHeardNumber(), u"");
}

TEST_F(LoggerBridgeTest, SaveClicksTheToolBarAfterTheFirstPanelOnce) {
    for (const bool toolBarFirst : {true, false}) {
        SCOPED_TRACE(toolBarFirst ? "with a toolbar before the first panel" : "panel first");
        desktop = FakeDesktop();
        Build({.toolBarBeforeFirstPanel = toolBarFirst});
        EXPECT_EQ(bridge.PressLoggerSave(), logger::SaveOutcome::Pressed);
        ASSERT_EQ(desktop.Messages().size(), 2u);
        const auto& down = desktop.Messages()[0];
        const auto& up = desktop.Messages()[1];
        EXPECT_EQ(down.kind, Kind::LeftButtonDown);
        EXPECT_EQ(up.kind, Kind::LeftButtonUp);
        for (const auto* m : {&down, &up}) {
            EXPECT_EQ(m->window, tree.saveToolBar);
            EXPECT_EQ(m->flags, 0x0001u);
            EXPECT_EQ(m->x, 0);
            EXPECT_EQ(m->y, 0);
            // The logger may ask a question inside its save: the press waits while it works.
            EXPECT_EQ(m->patience, platform::Patience::WhileWorking);
        }
    }
}

// With no panel to start after, the search begins at the first child, so the first toolbar is
// taken.
TEST_F(LoggerBridgeTest, SaveWithoutPanelsClicksTheFirstToolBar) {
    const auto newQso = desktop.AddTopWindow(u"TfmEditNewQso");
    const auto toolBar = desktop.AddChild(newQso, u"TToolBar");
    bridge.PressLoggerSave();
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[0].window, toolBar);
}

TEST_F(LoggerBridgeTest, SaveWithoutNewQsoWindowOrToolBarClicksNothing) {
    Build({.newQsoWindow = false});
    EXPECT_EQ(bridge.PressLoggerSave(), logger::SaveOutcome::NoToolbar);
    const auto newQso = desktop.AddTopWindow(u"TfmEditNewQso");
    // The toolbar sits inside the panel, not directly under the window, so it does not count.
    desktop.AddChild(desktop.AddChild(newQso, u"TPanel"), u"TToolBar");
    EXPECT_EQ(bridge.PressLoggerSave(), logger::SaveOutcome::NoToolbar);
    EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(LoggerBridgeTest, ASaveTheLoggerNeverAnsweredIsToldApartAndStillReleased) {
    Build();
    desktop.SetAnswering(tree.saveToolBar, false);
    EXPECT_EQ(bridge.PressLoggerSave(), logger::SaveOutcome::NoAnswer);
    // The release is queued behind the press, or the logger's button would stay held once it wakes
    // up; a logger already silent for the whole patient wait is not waited for a second time.
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[1].kind, Kind::LeftButtonUp);
    EXPECT_EQ(desktop.Messages()[1].patience, platform::Patience::Queued);
    EXPECT_EQ(desktop.Waited(), std::chrono::milliseconds(6000)) << "the patient wait, once";
    // Both are handled, in order, once the logger wakes.
    std::vector<Kind> handled;
    // Set before the logger wakes, since the waiting messages are handled within the SetAnswering
    // call that follows.
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message& m) { handled.push_back(m.kind); });
    desktop.SetAnswering(tree.saveToolBar, true);
    EXPECT_EQ(handled, (std::vector<Kind>{Kind::LeftButtonDown, Kind::LeftButtonUp}));
}

TEST_F(LoggerBridgeTest, ToolBarGoneDuringThePressCountsAsNoToolbar) {
    Build();
    // The window goes while the press itself is being handled, so the press never counts as
    // answered.
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message&) { desktop.Destroy(tree.newQso); });
    EXPECT_EQ(bridge.PressLoggerSave(), logger::SaveOutcome::NoToolbar);
}

// The logger handled the press: it may have saved, whatever became of the release. Calling it
// "not saved" would invite the listener to save the entry twice.
TEST_F(LoggerBridgeTest, APressAnsweredWhoseWindowWentBeforeTheReleaseMayHaveSaved) {
    Build();
    // Unlike the test before, the window survives the press and goes only on the release, which
    // changes the outcome from NoToolbar to NoAnswer.
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message& m) {
        if (m.kind == Kind::LeftButtonUp) desktop.Destroy(tree.newQso);
    });
    EXPECT_EQ(bridge.PressLoggerSave(), logger::SaveOutcome::NoAnswer);
}

TEST_F(LoggerBridgeTest, ReadBackThatGetsNoAnswerGivesNothing) {
    Build();
    // The control does hold a text, so nullopt can only come from the silence.
    desktop.SetTextDirectly(tree.heardNumber, u"599");
    desktop.SetAnswering(tree.heardNumber, false);
    EXPECT_EQ(bridge.ReadHeardNumber(), std::nullopt);
}

}  // namespace
}  // namespace corvane
