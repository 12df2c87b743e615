// A logger whose thread stops taking messages for a while, as Windows treats it: what the listener did
// meanwhile reaches the logger once it answers, each action waits at most once, and Save presses only
// on what the logger holds.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "fakes/entry_and_watch.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using entry::Light;
using fakes::FakeDesktop;
using fields::Field;
using Kind = FakeDesktop::Kind;

constexpr Field kAll[] = {Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2};

class StalledLoggerTest : public ::testing::Test, public fakes::EntryAndWatch {
public:
    void SetUp() override {
        tree = fakes::BuildLoggerTree(desktop);
        watch.Timer1Timer();
        view.Type(panel, Field::CallHRD, u"dl1abc");
        view.Type(panel, Field::NR1, u"011");
        view.Type(panel, Field::CallWKD, u"qq9");
        view.Type(panel, Field::NR2, u"7");
        desktop.ClearLog();
    }
    std::vector<Light> Lights() const {
        std::vector<Light> lights;
        for (Field field : kAll) lights.push_back(panel.FieldLight(field));
        return lights;
    }
    // Ticks until the logger has been awake for two ticks.
    void TickPast(std::chrono::milliseconds wake) {
        while (desktop.Now() < wake + 1000ms) Tick();
    }
    int Sends() const {
        int sends = 0;
        for (const auto& m : desktop.Messages()) sends += m.kind == Kind::SetText || m.kind == Kind::GetText;
        return sends;
    }
};

// --- Stall × action: what the logger holds after it wakes, what the lights say, and the one wait.

struct StalledAction {
    const char* name;
    std::function<void(StalledLoggerTest&)> act;
    std::vector<std::u16string> fields;  // what the fields show afterwards: CallHRD, NR1, CallWKD, NR2
};

const StalledAction kActions[] = {
    {"typing into the heard call", [](auto& t) { t.view.Type(t.panel, Field::CallHRD, u"/p"); },
     {u"DL1ABC/P", u"011", u"QQ9", u"7"}},
    // The logger's heard-number control still holds 011: the read-back must not bring it back.
    {"typing into the heard number", [](auto& t) { t.view.Type(t.panel, Field::NR1, u"2"); },
     {u"DL1ABC", u"0112", u"QQ9", u"7"}},
    {"typing into the worked call", [](auto& t) { t.view.Type(t.panel, Field::CallWKD, u"qq"); },
     {u"DL1ABC", u"011", u"QQ9QQ", u"7"}},
    {"a pick into the worked number", [](auto& t) { t.panel.SetField(Field::NR2, u"599"); },
     {u"DL1ABC", u"011", u"QQ9", u"599"}},
    {"Esc", [](auto& t) { t.panel.FormKeyPress(entry::kEscape); }, {u"", u"", u"", u""}},
    {"Clear", [](auto& t) { t.panel.ClearAll(); }, {u"", u"", u"", u""}},
    {"a double-click in the worked call", [](auto& t) { t.panel.FieldDoubleClicked(Field::CallWKD); },
     {u"DL1ABC", u"011", u"", u"7"}},
};

// Woken before Windows deems it hung, and after.
class StallAndAction : public StalledLoggerTest,
                       public ::testing::WithParamInterface<std::tuple<std::chrono::milliseconds, StalledAction>> {};

TEST_P(StallAndAction, WhatWasDoneDuringTheStallReachesTheLoggerOnceItAnswers) {
    const auto& [stall, action] = GetParam();
    desktop.Stall(tree.contest, stall);
    const std::chrono::milliseconds wake = desktop.Now() + stall;
    Tick();  // the watch meets the stall first
    const std::chrono::milliseconds waitedBefore = desktop.Waited();
    action.act(*this);
    EXPECT_EQ(desktop.Waited(), waitedBefore) << "right after a silence, the action does not wait again";
    TickPast(wake);
    EXPECT_EQ(std::vector<std::u16string>({view.FieldText(Field::CallHRD), view.FieldText(Field::NR1),
                                           view.FieldText(Field::CallWKD), view.FieldText(Field::NR2)}),
              action.fields);
    EXPECT_EQ(LoggerEntry(), FieldsEntry());
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::Delivered));
}

INSTANTIATE_TEST_SUITE_P(StalledLogger, StallAndAction, ::testing::Combine(::testing::Values(2000ms, 8000ms),
                                                                           ::testing::ValuesIn(kActions)),
                         [](const auto& info) {
                             std::string name = std::string(std::get<1>(info.param).name) + " stalled " +
                                                std::to_string(std::get<0>(info.param).count()) + "ms";
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST_F(StalledLoggerTest, AnActionWaitsAtMostOnceAndTheFieldsItDidNotReachAreInDoubt) {
    desktop.Stall(tree.contest, 3000ms);
    panel.FormKeyPress(entry::kEscape);
    EXPECT_EQ(desktop.Waited(), 500ms) << "one bound for the whole Esc";
    EXPECT_EQ(Sends(), 1) << "the other clears are not sent to a logger that left one unanswered";
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::InDoubt));
    view.Type(panel, Field::CallHRD, u"q");
    EXPECT_EQ(desktop.Waited(), 500ms) << "nor does the next keystroke wait";
    EXPECT_EQ(Sends(), 1);
}

TEST_F(StalledLoggerTest, ATickWaitsAtMostOnceOnABusyLogger) {
    panel.FormKeyPress(entry::kEscape);  // nothing in doubt yet; then the logger stalls
    desktop.Stall(tree.contest, 3000ms);
    view.Type(panel, Field::CallHRD, u"a");
    view.Type(panel, Field::NR2, u"5");
    desktop.ClearLog();
    const std::chrono::milliseconds before = desktop.Waited();
    Tick();
    EXPECT_EQ(desktop.Waited() - before, 500ms);
    EXPECT_EQ(Sends(), 1);
}

TEST_F(StalledLoggerTest, AFieldInDoubtIsReadOnEveryTickAndPushedAgainOnlyWhenTheLoggerLacksIt) {
    desktop.Stall(tree.contest, 1000ms);
    view.Type(panel, Field::NR2, u"3");  // waits, not answered: lost
    ASSERT_EQ(panel.FieldLight(Field::NR2), Light::InDoubt);
    desktop.ClearLog();
    Tick();
    Tick();  // awake now: the control is read, found without the text, and pushed
    EXPECT_EQ(desktop.TextOf(tree.workedNumber), u"73");
    EXPECT_EQ(panel.FieldLight(Field::NR2), Light::Delivered);
    desktop.ClearLog();
    Tick();
    EXPECT_EQ(Sends(), 1) << "with every field delivered, the tick reads the heard number alone";

    // A text the logger took although its answer came too late is found there and not pushed twice.
    desktop.Stall(tree.contest, 1000ms);
    view.Type(panel, Field::CallHRD, u"x");
    ASSERT_EQ(panel.FieldLight(Field::CallHRD), Light::InDoubt);
    desktop.SetTextDirectly(tree.heardCall, u"DL1ABCX");
    desktop.ClearLog();
    TickPast(desktop.Now());
    EXPECT_EQ(panel.FieldLight(Field::CallHRD), Light::Delivered);
    for (const auto& m : desktop.Messages()) EXPECT_NE(m.kind, Kind::SetText);
}

// A heard number the listener typed while the logger's control could not be found stays what was
// typed: the logger's own text is read back only into a field whose text it holds.
TEST_F(StalledLoggerTest, TheReadBackNeverReplacesAHeardNumberTheLoggerHasNotTaken) {
    fakes::EntryAndWatch fresh;
    const platform::WindowHandle early = fresh.desktop.AddTopWindow(u"TfmContestNew");
    fresh.view.Type(fresh.panel, Field::NR1, u"011");
    for (int tick = 0; tick < 10; ++tick) fresh.Tick();  // the window settles without its controls
    ASSERT_EQ(fresh.panel.FieldLight(Field::NR1), Light::NotDelivered);
    fresh.tree = fakes::BuildLoggerTree(fresh.desktop, {.contestMadeEarlier = early});
    fresh.desktop.SetTextDirectly(fresh.tree.heardNumber, u"599");
    fresh.Tick();
    EXPECT_EQ(fresh.view.FieldText(Field::NR1), u"011");
}

// --- Save presses only on what the logger holds.

TEST_F(StalledLoggerTest, SaveOnAStalledLoggerPressesNothingAndKeepsTheFields) {
    desktop.Stall(tree.contest, 3000ms);
    view.Type(panel, Field::CallHRD, u"/p");
    desktop.ClearLog();
    panel.Save();
    for (const auto& m : desktop.Messages()) EXPECT_NE(m.kind, Kind::LeftButtonDown);
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, entry::kEntryNotHeld);
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"DL1ABC/P");
}

TEST_F(StalledLoggerTest, SaveAfterTheLoggerWakesSavesExactlyWhatTheFieldsShow) {
    std::vector<std::u16string> saved;
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message& m) {
        if (m.kind == Kind::LeftButtonUp) saved = LoggerEntry();
    });
    desktop.Stall(tree.contest, 1000ms);
    view.Type(panel, Field::CallHRD, u"/p");  // lost in the stall
    view.Type(panel, Field::CallWKD, u"qq");  // not sent: in doubt
    const std::vector<std::u16string> shown = FieldsEntry();
    TickPast(desktop.Now() + 1000ms);
    panel.Save();
    EXPECT_EQ(saved, shown);
    EXPECT_TRUE(shell.boxes.empty());
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"");
}

// Fields in doubt that no tick has checked yet (an entry brought back after a crash) are pushed once
// more by the save itself, before the press.
TEST_F(StalledLoggerTest, SavePushesTheFieldsInDoubtOnceMoreBeforeThePress) {
    std::vector<std::u16string> saved;
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message& m) {
        if (m.kind == Kind::LeftButtonUp) saved = LoggerEntry();
    });
    panel.RestoreEntry({u"OK1XYZ", u"5NN", u"QQ1QQ", u""});
    panel.Save();
    EXPECT_EQ(saved, (std::vector<std::u16string>{u"OK1XYZ", u"5NN", u"QQ1QQ", u"QQ1QQ", u""}));
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(StalledLoggerTest, APressLeftUnansweredMayHaveSavedAndKeepsTheFields) {
    std::vector<Kind> handled;
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message& m) { handled.push_back(m.kind); });
    // Everything delivered; the logger stops just as the press comes, for longer than the patient wait.
    desktop.Stall(tree.contest, 8000ms);  // past the six seconds of silence the press waits
    panel.Save();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, entry::kSaveMayHaveSaved);
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"DL1ABC");
    EXPECT_TRUE(handled.empty());
    desktop.Advance(3000ms);
    EXPECT_EQ(handled, (std::vector<Kind>{Kind::LeftButtonDown, Kind::LeftButtonUp}))
        << "the press stayed queued, its release behind it, and both reached the logger when it woke";
}

// A save right after the logger left a message unanswered neither waits nor presses: the press would
// wait for a logger already known to be silent.
TEST_F(StalledLoggerTest, SaveRightAfterASilenceDoesNotWaitOrPress) {
    desktop.Stall(tree.contest, 3000ms);
    Tick();  // the read-back meets the silence; every field is still delivered
    desktop.ClearLog();
    const std::chrono::milliseconds before = desktop.Waited();
    panel.Save();
    EXPECT_EQ(desktop.Waited(), before);
    for (const auto& m : desktop.Messages()) EXPECT_NE(m.kind, Kind::LeftButtonDown);
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, entry::kEntryNotHeld);
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"DL1ABC");
}

// A field whose control the logger lacks is not held: pressing would save another entry than the one shown.
TEST_F(StalledLoggerTest, SaveWithAFieldTheLoggerDoesNotHoldPressesNothing) {
    fakes::EntryAndWatch fresh;
    fresh.tree = fakes::BuildLoggerTree(fresh.desktop, {.workedCallMemo = false});
    fresh.view.Type(fresh.panel, Field::CallHRD, u"dl1abc");
    fresh.view.Type(fresh.panel, Field::NR1, u"011");
    fresh.view.Type(fresh.panel, Field::CallWKD, u"qq9");
    ASSERT_EQ(fresh.panel.FieldLight(Field::CallWKD), Light::NotDelivered);
    fresh.desktop.ClearLog();
    fresh.panel.Save();
    for (const auto& m : fresh.desktop.Messages()) EXPECT_NE(m.kind, Kind::LeftButtonDown);
    ASSERT_EQ(fresh.shell.boxes.size(), 1u);
    EXPECT_EQ(fresh.shell.boxes[0].text, entry::kEntryNotHeld);
    EXPECT_EQ(fresh.view.FieldText(Field::CallWKD), u"QQ9");
}

}  // namespace
}  // namespace corvane
