// The fields' lights (does the logger hold each field's text?) and the catch-up when the logger's
// windows come back.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "entry/field_light.h"
#include "fakes/entry_and_watch.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using fields::Field;
using entry::Light;
using fakes::FakeDesktop;

constexpr Field kAll[] = {Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2};

// Public: the table's cases act on the fixture from outside.
class FieldLightTest : public ::testing::Test, public fakes::EntryAndWatch {
public:
    void StartLogger(const fakes::LoggerTreeOptions& options = {}) { tree = fakes::BuildLoggerTree(desktop, options); }
    void CloseLogger() {
        desktop.Destroy(tree.contest);
        desktop.Destroy(tree.newQso);
    }
    // The logger's user closes its new-QSO window and opens a new one between two ticks.
    void ReplaceNewQso() {
        desktop.Destroy(tree.newQso);
        const fakes::LoggerTree fresh = fakes::BuildLoggerTree(desktop, {.contestWindow = false});
        tree.newQso = fresh.newQso;
        tree.workedCallMemo = fresh.workedCallMemo;
        tree.workedCallEdit = fresh.workedCallEdit;
    }
    void TypeAll() {
        view.Type(panel, Field::CallHRD, u"dl1abc");
        view.Type(panel, Field::NR1, u"011");
        view.Type(panel, Field::CallWKD, u"qq9");
        view.Type(panel, Field::NR2, u"7");
    }
    // "<control>=<text>" for every text written into the logger since the log was cleared.
    std::vector<std::string> Writes() const {
        const std::map<platform::WindowHandle, const char*> names{
            {tree.heardCall, "heardCall"},       {tree.heardNumber, "heardNumber"},
            {tree.workedNumber, "workedNumber"}, {tree.workedCallMemo, "workedMemo"},
            {tree.workedCallEdit, "workedEdit"}};
        std::vector<std::string> writes;
        for (const auto& m : desktop.Messages()) {
            if (m.kind != FakeDesktop::Kind::SetText) continue;
            const auto name = names.find(m.window);
            writes.push_back(std::string(name == names.end() ? "elsewhere" : name->second) + "=" +
                             std::string(m.text.begin(), m.text.end()));
        }
        return writes;
    }
    std::vector<Light> Lights() const {
        std::vector<Light> lights;
        for (Field field : kAll) lights.push_back(panel.FieldLight(field));
        return lights;
    }
    // The logger holds what the fields show, in every control the fields feed.
    void ExpectLoggerMatchesFields() {
        EXPECT_EQ(desktop.TextOf(tree.heardCall), view.FieldText(Field::CallHRD));
        EXPECT_EQ(desktop.TextOf(tree.heardNumber), view.FieldText(Field::NR1));
        EXPECT_EQ(desktop.TextOf(tree.workedCallMemo), view.FieldText(Field::CallWKD));
        EXPECT_EQ(desktop.TextOf(tree.workedCallEdit), view.FieldText(Field::CallWKD));
        EXPECT_EQ(desktop.TextOf(tree.workedNumber), view.FieldText(Field::NR2));
    }
};

// --- The light of each field after a push: the outcome of every control it feeds.

TEST_F(FieldLightTest, EachFieldsLightIsTheOutcomeOfItsLastPush) {
    using L = Light;
    constexpr auto D = L::Delivered, N = L::NotDelivered, A = L::InDoubt;
    struct Case {
        const char* name;
        fakes::LoggerTreeOptions options;
        std::function<void(FieldLightTest&)> after;  // what befalls the logger once it is up
        std::vector<Light> lights;                    // CallHRD, NR1, CallWKD, NR2
    };
    const auto silent = [](std::function<platform::WindowHandle(const fakes::LoggerTree&)> which) {
        return [which](FieldLightTest& t) { t.desktop.SetAnswering(which(t.tree), false); };
    };
    const Case cases[] = {
        {"every control there", {}, {}, {D, D, D, D}},
        {"no logger", {.contestWindow = false, .newQsoWindow = false}, {}, {N, N, N, N}},
        {"no new-QSO window", {.newQsoWindow = false}, {}, {D, D, N, D}},
        {"only the new-QSO window", {.contestWindow = false}, {}, {N, N, D, N}},
        {"no heard-call control in another layout", {.heardEdits = 1}, {}, {N, D, D, D}},
        {"worked-call memo missing", {.workedCallMemo = false}, {}, {D, D, N, D}},
        {"worked-call edit missing", {.workedCallEdits = 3}, {}, {D, D, N, D}},
        // One thread runs all the logger's windows, so any of them stuck stops them all; once it has
        // left a push unanswered, the pushes that follow before the next tick are not made, and are
        // in doubt as well.
        {"contest window not answering", {}, silent([](auto& t) { return t.heardCall; }), {A, A, A, A}},
        {"worked-call memo not answering", {}, silent([](auto& t) { return t.workedCallMemo; }), {A, A, A, A}},
        {"worked-call edit not answering", {}, silent([](auto& t) { return t.workedCallEdit; }), {A, A, A, A}},
        {"memo missing and edit not answering: not found outweighs",
         {.workedCallMemo = false}, silent([](auto& t) { return t.workedCallEdit; }), {A, A, N, A}},
        {"memo not answering and edit missing: not found outweighs",
         {.workedCallEdits = 3}, silent([](auto& t) { return t.workedCallMemo; }), {A, A, N, A}},
        {"memo closes while taking the text",
         {},
         [](FieldLightTest& t) {
             t.desktop.OnMessage(t.tree.workedCallMemo, [&t](const auto&) { t.desktop.Destroy(t.tree.workedCallMemo); });
         },
         {D, D, N, D}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop = FakeDesktop();
        fakes::FakeEntryView window;
        logger::LoggerBridge freshBridge(desktop);
        entry::EntryPanel fresh(window, freshBridge, shell);
        StartLogger(c.options);
        if (c.after) c.after(*this);
        for (Field field : kAll) EXPECT_EQ(fresh.FieldLight(field), Light::NeverPushed);
        for (Field field : kAll) fresh.SetField(field, u"x");
        std::vector<Light> lights;
        for (Field field : kAll) lights.push_back(fresh.FieldLight(field));
        EXPECT_EQ(lights, c.lights);
        for (Field field : kAll) {
            EXPECT_EQ(window.lights[field], fresh.FieldLight(field)) << "the window shows it";
            EXPECT_EQ(window.marks[field], entry::MarkOf(fresh.FieldLight(field))) << "drawn with its mark";
        }
    }
}

TEST_F(FieldLightTest, TheLightFollowsTheLastPushAndTheWindowIsToldOnlyOfChanges) {
    StartLogger({.newQsoWindow = false});
    int shown = 0;
    view.Type(panel, Field::CallWKD, u"qq9");
    EXPECT_EQ(panel.FieldLight(Field::CallWKD), Light::NotDelivered);
    shown = static_cast<int>(view.lights.size());
    view.lights.clear();
    view.Type(panel, Field::CallWKD, u"a");
    EXPECT_TRUE(view.lights.empty()) << "an unchanged light asks nothing of the window";
    StartLogger({.contestWindow = false});
    view.Type(panel, Field::CallWKD, u"b");
    EXPECT_EQ(view.lights[Field::CallWKD], Light::Delivered);
    EXPECT_EQ(shown, 1);
}

// --- The catch-up on the watch's tick.

TEST_F(FieldLightTest, ALoggerStartedAfterTheEntryGetsEveryFieldOnceOnItsFirstTick) {
    watch.Timer1Timer();
    TypeAll();
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::NotDelivered));
    watch.Timer1Timer();
    EXPECT_TRUE(desktop.Messages().empty()) << "nothing is pushed while the logger is away";

    StartLogger();
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"heardCall=DL1ABC", "heardNumber=011", "workedNumber=7",
                                                   "workedMemo=QQ9", "workedEdit=QQ9"}));
    // The typed heard number reached the logger before the read-back, so it came back unchanged.
    EXPECT_EQ(view.FieldText(Field::NR1), u"011");
    ExpectLoggerMatchesFields();
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::Delivered));

    desktop.ClearLog();
    watch.Timer1Timer();
    watch.Timer1Timer();
    EXPECT_TRUE(Writes().empty()) << "once per reappearance";
}

TEST_F(FieldLightTest, AFieldNeverPushedIsLeftToTheLogger) {
    watch.Timer1Timer();
    view.Type(panel, Field::CallWKD, u"qq9");
    StartLogger();
    desktop.SetTextDirectly(tree.heardCall, u"OK1XYZ");
    desktop.SetTextDirectly(tree.heardNumber, u"042");
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"OK1XYZ");
    EXPECT_EQ(view.FieldText(Field::NR1), u"042") << "the read-back still brings the logger's heard number";
    // The heard number read back is written back, as every read-back change is.
    EXPECT_EQ(Writes(), (std::vector<std::string>{"workedMemo=QQ9", "workedEdit=QQ9", "heardNumber=042"}));
    EXPECT_EQ(panel.FieldLight(Field::CallHRD), Light::NeverPushed);
}

TEST_F(FieldLightTest, ALoggerClosedAndStartedAgainGetsTheWholeEntryBackIncludingWhatChangedMeanwhile) {
    StartLogger();
    watch.Timer1Timer();
    TypeAll();
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::Delivered));

    CloseLogger();
    watch.Timer1Timer();
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::NotDelivered)) << "a closed logger holds nothing";
    view.Type(panel, Field::NR2, u"8");               // a push while away
    panel.SetField(Field::CallHRD, u"DL1ABC");    // the same text again: no change, no push
    panel.FieldDoubleClicked(Field::CallWKD);                       // emptied while away
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_TRUE(desktop.Messages().empty()) << "nothing is pushed while the logger is away";

    // The logger comes back with its own idea of the entry: what Corvane shows wins, an emptied
    // field empties the logger's control.
    StartLogger();
    desktop.SetTextDirectly(tree.workedCallMemo, u"OLD");
    desktop.SetTextDirectly(tree.workedCallEdit, u"OLD");
    desktop.ClearLog();
    watch.Timer1Timer();
    ExpectLoggerMatchesFields();
    EXPECT_EQ(view.FieldText(Field::CallWKD), u"");
    EXPECT_EQ(Writes().size(), 5u) << "each control once";
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::Delivered));
}

TEST_F(FieldLightTest, AReplacedNewQsoWindowGetsTheWorkedCallAndNothingElse) {
    StartLogger();
    watch.Timer1Timer();
    TypeAll();
    ReplaceNewQso();
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"workedMemo=QQ9", "workedEdit=QQ9"}));
    ExpectLoggerMatchesFields();
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_TRUE(Writes().empty());
}

// A logger starting up makes its window first and its controls after: the fields whose controls were
// not there yet are tried again while the window settles, and reach the logger once.
TEST_F(FieldLightTest, AWindowFoundBeforeItsControlsGetsTheEntryOnceTheyAreThere) {
    watch.Timer1Timer();
    TypeAll();
    const platform::WindowHandle early = desktop.AddTopWindow(u"TfmContestNew");
    watch.Timer1Timer();
    EXPECT_EQ(panel.FieldLight(Field::NR1), Light::NotDelivered);
    StartLogger({.contestMadeEarlier = early});
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"heardCall=DL1ABC", "heardNumber=011", "workedNumber=7",
                                                   "workedMemo=QQ9", "workedEdit=QQ9"}))
        << "the new-QSO window is new; the contest window's controls are tried again while it settles";
    EXPECT_EQ(view.FieldText(Field::NR1), u"011") << "read back unchanged";
    ExpectLoggerMatchesFields();
    desktop.ClearLog();
    for (int tick = 0; tick < 6; ++tick) watch.Timer1Timer();  // three seconds of settling
    EXPECT_TRUE(Writes().empty());
}

// A logger still starting up may not answer yet: the catch-up waits for one push only on a tick, and
// what the logger did not take is checked and pushed again on the next.
TEST_F(FieldLightTest, ABusyLoggerCostsTheCatchUpOneWaitPerTickAndGetsTheRestLater) {
    watch.Timer1Timer();
    TypeAll();
    StartLogger();
    desktop.SetAnswering(tree.heardCall, false);
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"heardCall=DL1ABC"}))
        << "one silence stands for the whole logger; the read-back waits for the heard number";
    EXPECT_EQ(desktop.Waited(), 500ms) << "one wait in the tick";
    EXPECT_EQ(Lights(), std::vector<Light>(4, Light::InDoubt));
    desktop.SetAnswering(tree.heardCall, true);
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"heardCall=DL1ABC", "heardNumber=011", "workedMemo=QQ9",
                                                   "workedEdit=QQ9", "workedNumber=7"}));
    EXPECT_EQ(view.FieldText(Field::NR1), u"011");
    ExpectLoggerMatchesFields();
    desktop.ClearLog();
    for (int tick = 0; tick < 6; ++tick) watch.Timer1Timer();  // three seconds of settling
    EXPECT_TRUE(Writes().empty()) << "each field is caught up once it is taken";
}

// Another layout: the control is not there and will not come. It is looked for while the window
// settles (nothing is sent, since there is nothing to send it to), then no more until the window
// comes back again.
TEST_F(FieldLightTest, AControlMissingForGoodIsLookedForOnlyWhileTheWindowSettles) {
    watch.Timer1Timer();
    TypeAll();
    StartLogger({.heardEdits = 1});  // a layout without the heard-call control
    std::vector<std::size_t> searches;
    for (int tick = 0; tick <= 8; ++tick) {
        desktop.ClearLog();
        watch.Timer1Timer();
        searches.push_back(desktop.Searches().size());
        EXPECT_EQ(Writes().size(), tick == 0 ? 4u : 0u) << "tick " << tick;
    }
    EXPECT_EQ(panel.FieldLight(Field::CallHRD), Light::NotDelivered);
    EXPECT_EQ(panel.FieldLight(Field::NR1), Light::Delivered);
    const std::size_t settled = searches.back();
    EXPECT_GT(searches[6], settled) << "the last settling tick still looks";
    EXPECT_EQ(searches[7], settled) << "then no more";
}

TEST_F(FieldLightTest, APushTheLoggerDidNotAnswerIsNotPushedIntoASilentLoggerButIntoAWindowThatReplacedIt) {
    StartLogger();
    watch.Timer1Timer();
    desktop.SetAnswering(tree.workedCallEdit, false);
    view.Type(panel, Field::CallWKD, u"qq9");
    EXPECT_EQ(panel.FieldLight(Field::CallWKD), Light::InDoubt);
    desktop.ClearLog();
    watch.Timer1Timer();
    EXPECT_TRUE(Writes().empty()) << "a logger that still does not answer is only asked, never pushed";
    ReplaceNewQso();
    watch.Timer1Timer();
    EXPECT_EQ(Writes(), (std::vector<std::string>{"workedMemo=QQ9", "workedEdit=QQ9"}));
    EXPECT_EQ(panel.FieldLight(Field::CallWKD), Light::Delivered);
}

}  // namespace
}  // namespace corvane
