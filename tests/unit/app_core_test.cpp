// The application core over fakes: a whole session, the two Start items, and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_error.h"
#include "fakes/app_core_over_fakes.h"
#include "fakes/fake_logger_tree.h"
#include "rx/rx_ids.h"
#include "skimmer/skimmer_ids.h"

namespace corvane::app {
namespace {

using fields::Field;

// Beside the fixture's corvane.exe.
constexpr char16_t kIni[] = u"C:\\Radio\\corvane.ini";

class AppCoreTest : public ::testing::Test, protected fakes::AppCoreOverFakes {
protected:
    std::optional<std::u16string> Stored(std::u16string_view section, std::u16string_view key) const {
        return profile.Stored(kIni, section, key);
    }
    std::u16string PaneText() const { return std::u16string(rxPanel.Text().Rows().Text()); }
    // The watched logger has closed its contest window, and the settings file refuses writes: the
    // next Timer2 tick starts a close whose write fails.
    void LoggerGoneWhileWritesAreRefused() {
        const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
        core.FormCreate();
        core.Timer1Timer();
        profile.RefuseWrites();
        desktop.Destroy(tree.contest);
    }
};

TEST_F(AppCoreTest, AWholeSessionFromStartToTheLoggerClosing) {
    profile.Set(kIni, u"Main", u"Top", u"120");
    profile.Set(kIni, u"Main", u"Left", u"-40");
    core.FormCreate();
    EXPECT_TRUE(window.Running(Timer::Timer1));
    EXPECT_EQ(window.at.left, -40);
    EXPECT_EQ(window.at.top, 120);

    // The logger starts after Corvane: the first tick that sees its contest window starts the watch.
    core.Timer1Timer();
    EXPECT_FALSE(window.Running(Timer::Timer2));
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    desktop.SetTextDirectly(tree.heardNumber, u"599");
    core.Timer1Timer();
    EXPECT_TRUE(window.Running(Timer::Timer2));
    EXPECT_EQ(window.FieldText(Field::NR1), u"599");

    // Typing is pushed; a copy from elsewhere goes through the same change rule.
    window.Type(core.Panel(), Field::CallHRD, u"dl1abc");
    core.Panel().SetField(Field::CallWKD, u"ok1xyz");
    core.Panel().SetField(Field::NR2, u"012");
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"DL1ABC");
    EXPECT_EQ(desktop.TextOf(tree.workedCallEdit), u"OK1XYZ");
    EXPECT_EQ(desktop.TextOf(tree.workedNumber), u"012");

    std::u16string savedWith;
    desktop.OnMessage(tree.saveToolBar, [&](const fakes::FakeDesktop::Message& m) {
        if (m.kind == fakes::FakeDesktop::Kind::LeftButtonUp) savedWith = desktop.TextOf(tree.heardCall);
    });
    window.Type(core.Panel(), Field::NR2, u"\r");
    EXPECT_EQ(savedWith, u"DL1ABC");
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"");
    EXPECT_EQ(window.focus, Field::CallHRD);

    // The logger closes its contest window: Corvane saves its settings and ends.
    core.Timer2Timer();
    EXPECT_FALSE(window.ended);
    window.at = {300, 200};
    desktop.Destroy(tree.contest);
    core.Timer2Timer();
    EXPECT_TRUE(window.ended);
    EXPECT_EQ(Stored(u"Main", u"Left"), u"300");
    EXPECT_EQ(Stored(u"Main", u"Top"), u"200");
    EXPECT_EQ(Stored(u"Main", u"Hide"), u"0");
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(AppCoreTest, SavedHideHidesTheContestWindowAtCreationAndCloseShowsItAgain) {
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    profile.Set(kIni, u"Main", u"Hide", u"2");
    core.FormCreate();
    EXPECT_TRUE(window.hideBox);
    EXPECT_FALSE(desktop.IsVisible(tree.contest));
    core.FormClose();
    EXPECT_TRUE(desktop.IsVisible(tree.contest));
    EXPECT_EQ(Stored(u"Main", u"Hide"), u"1");
}

TEST_F(AppCoreTest, StartItemsLaunchFromTheStartUpPathsAndRestartTheDecoderTick) {
    profile.Set(kIni, u"Settings", u"MRP", u"C:\\MRP40\\MRP40.exe");
    profile.Set(kIni, u"Settings", u"CWSkimmer", u"D:\\CwSkimmer.exe");
    shell.files = {u"C:\\MRP40\\MRP40.exe", u"D:\\CwSkimmer.exe"};
    core.FormCreate();
    profile.Set(kIni, u"Settings", u"MRP", u"C:\\Other\\MRP40.exe");  // a later choice waits for the next start

    core.S1Click();
    EXPECT_TRUE(window.Running(Timer::CwTimer));
    core.S2Click();
    tcp.Accept();
    ASSERT_EQ(shell.launches.size(), 2u);
    EXPECT_EQ(shell.launches[0].file, u"C:\\MRP40\\MRP40.exe");
    EXPECT_EQ(shell.launches[0].directory, u"C:\\MRP40");
    EXPECT_EQ(shell.launches[1].file, u"D:\\CwSkimmer.exe");
    EXPECT_EQ(shell.launches[1].directory, u"D:\\");
    EXPECT_TRUE(window.Running(Timer::CwTimer));
    EXPECT_EQ(window.rxWindowShown, 1);  // only "Start MRP40" shows it
}

TEST_F(AppCoreTest, ARefusedLaunchLeavesTheDecoderTickStopped) {
    profile.Set(kIni, u"Settings", u"MRP", u"C:\\MRP40\\MRP40.exe");
    shell.files = {u"C:\\MRP40\\MRP40.exe"};
    shell.refuseWith = 5;
    core.FormCreate();
    window.running.insert(Timer::CwTimer);
    EXPECT_THROW(core.S1Click(), AppError);
    EXPECT_FALSE(window.Running(Timer::CwTimer));
    EXPECT_EQ(window.rxWindowShown, 0);
}

TEST_F(AppCoreTest, TheUsEnglishKeyboardLayoutIsActivatedFirstAtStart) {
    core.FormCreate();
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.front(), u"layout 00000409");
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), u"layout 00000409"), 1);
}

TEST_F(AppCoreTest, ARefusedCwSkimmerLaunchIsReportedAndTriesNoConnection) {
    profile.Set(kIni, u"Settings", u"CWSkimmer", u"C:\\Skimmer\\CwSkimmer.exe");
    shell.files = {u"C:\\Skimmer\\CwSkimmer.exe"};
    shell.refuseWith = 1223;
    shell.systemMessage = u"The operation was canceled by the user.\r\n";
    core.FormCreate();
    window.running.insert(Timer::CwTimer);
    try {
        core.S2Click();
        FAIL() << "a refused launch reaches the error report";
    } catch (const AppError& error) {
        EXPECT_EQ(error.Message(), u"System Error.  Code: 1223.\r\nThe operation was canceled by the user");
    }
    EXPECT_EQ(shell.launches.size(), 1u);
    EXPECT_TRUE(journal.empty()) << "no connection attempted";
    EXPECT_EQ(tcp.state, fakes::FakeTcpLink::State::Idle);
    EXPECT_FALSE(window.skimmerConnecting);
    EXPECT_FALSE(window.Running(Timer::CwTimer)) << "the tick stays stopped until a Start item runs again";
    EXPECT_EQ(window.rxWindowShown, 0);
}

// The paths are the ones read at start-up, whatever the settings window stored since, and each
// choice of a Start item launches again.
TEST_F(AppCoreTest, EachStartLaunchesAgainFromTheStartUpPath) {
    profile.Set(kIni, u"Settings", u"MRP", u"C:\\MRP40\\MRP40.exe");
    profile.Set(kIni, u"Settings", u"CWSkimmer", u"D:\\CwSkimmer.exe");
    shell.files = {u"C:\\MRP40\\MRP40.exe", u"D:\\CwSkimmer.exe", u"E:\\MRP40.exe", u"E:\\CwSkimmer.exe"};
    core.FormCreate();
    profile.Set(kIni, u"Settings", u"MRP", u"E:\\MRP40.exe");
    profile.Set(kIni, u"Settings", u"CWSkimmer", u"E:\\CwSkimmer.exe");

    core.S2Click();
    ASSERT_TRUE(tcp.Accept());
    core.S1Click();
    core.S1Click();
    core.S2Click();
    const std::u16string launched[] = {u"D:\\CwSkimmer.exe", u"C:\\MRP40\\MRP40.exe", u"C:\\MRP40\\MRP40.exe",
                                       u"D:\\CwSkimmer.exe"};
    ASSERT_EQ(shell.launches.size(), std::size(launched));
    for (std::size_t i = 0; i < std::size(launched); ++i) EXPECT_EQ(shell.launches[i].file, launched[i]) << i;
    EXPECT_EQ(window.rxWindowShown, 2);
}

TEST_F(AppCoreTest, StartMrp40WithAMissingFileStillStartsTheTickAndShowsTheRxWindow) {
    core.FormCreate();
    core.S1Click();
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, u"Can not find file to run:\r\n");
    EXPECT_TRUE(window.Running(Timer::CwTimer));
    EXPECT_EQ(window.rxWindowShown, 1);
}

TEST_F(AppCoreTest, ARefusedSettingsWriteIsReportedAndKeepsTheWindowOpen) {
    LoggerGoneWhileWritesAreRefused();
    core.Timer2Timer();
    EXPECT_FALSE(window.ended);
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, u"Unable to write to C:\\Radio\\corvane.ini.");
    EXPECT_EQ(shell.boxes[0].caption, u"corvane");
    EXPECT_EQ(shell.boxes[0].icon, platform::BoxIcon::Error);
}

// The report of a refused close keeps the event loop turning: the watch's tick and the user's close
// come meanwhile, and neither may start another close (one report per tick would pile up).
TEST_F(AppCoreTest, NoWatchTickAndNoSecondCloseWhileAClosesReportIsOpen) {
    LoggerGoneWhileWritesAreRefused();
    std::size_t searchesWhileOpen = 0;
    shell.whileOpen = [&] {
        desktop.ClearLog();
        core.Timer2Timer();
        core.FormClose();
        searchesWhileOpen = desktop.Searches().size();
    };
    core.Timer2Timer();
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(searchesWhileOpen, 0u) << "the watch looked for the contest window during the close";

    // The close is over once its report is dismissed: the next tick tries again.
    shell.whileOpen = nullptr;
    core.Timer2Timer();
    EXPECT_EQ(shell.boxes.size(), 2u);
    EXPECT_FALSE(window.ended);
}

// "Hide" saved as checked hides the contest window only through the box's click at creation; a
// logger started later is found by the watch and left as it is.
TEST_F(AppCoreTest, SavedHideLeavesALoggerStartedLaterVisibleUntilTheBoxIsClicked) {
    profile.Set(kIni, u"Main", u"Hide", u"1");
    core.FormCreate();
    EXPECT_TRUE(window.hideBox);
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    core.Timer1Timer();
    core.Timer1Timer();
    core.Timer2Timer();
    ASSERT_TRUE(window.Running(Timer::Timer2));
    EXPECT_TRUE(desktop.IsVisible(tree.contest));

    core.HideBoxClicked(false);
    core.HideBoxClicked(true);
    EXPECT_FALSE(desktop.IsVisible(tree.contest));
}

// The report runs a modal loop: a close asked for meanwhile (the logger gone on a tick, the
// listener again) starts no second close, and once the box is closed a close runs again.
TEST_F(AppCoreTest, ACloseAskedForWhileItsReportIsOpenDoesNothing) {
    core.FormCreate();
    profile.RefuseWrites();
    std::size_t callsWhileOpen = 0;
    shell.whileOpen = [&] {
        const std::size_t before = profile.Calls().size();
        core.FormClose();
        callsWhileOpen = profile.Calls().size() - before;
    };
    core.FormClose();
    EXPECT_EQ(callsWhileOpen, 0u);
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_FALSE(window.ended);

    shell.whileOpen = {};
    const std::size_t before = profile.Calls().size();
    core.FormClose();
    EXPECT_GT(profile.Calls().size(), before);
    EXPECT_EQ(shell.boxes.size(), 2u);
}

TEST_F(AppCoreTest, HideBoxHidesAndShowsAndCloseAlwaysShows) {
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    core.FormCreate();
    core.HideBoxClicked(true);
    EXPECT_FALSE(desktop.IsVisible(tree.contest));
    core.HideBoxClicked(false);
    EXPECT_TRUE(desktop.IsVisible(tree.contest));
    core.HideBoxClicked(true);
    core.FormClose();
    EXPECT_TRUE(desktop.IsVisible(tree.contest));
}

// MRP40 as Corvane finds it: a window titled so, whose fourth child holds the decoded text.
struct DecoderWindows {
    explicit DecoderWindows(fakes::FakeDesktop& desktop) {
        main = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
        for (int i = 0; i < 3; ++i) desktop.AddChild(main, u"TButton");
        text = desktop.AddChild(main, u"TMemo");
    }
    platform::WindowHandle main, text;
};

TEST_F(AppCoreTest, TheDecoderTickBringsNewTextIntoThePaneAndRunsTheWatchdog) {
    const DecoderWindows mrp40(desktop);
    core.FormCreate();
    core.CwTimerTimer();  // an empty text window: nothing yet
    desktop.SetTextDirectly(mrp40.text, u"CQ TEST QQ9QQ/P ");
    core.CwTimerTimer();
    EXPECT_EQ(PaneText(), u"CQ TEST QQ9QQ/P\r\n");  // the last character waits for more
    EXPECT_EQ(processes.snapshots, 2) << "every tick ends with the watchdog";

    // A pressed mouse holds new text back for ten ticks; the eleventh shows it.
    core.RxWindow().RxPanelMouseDown({});
    desktop.SetTextDirectly(mrp40.text, u"CQ TEST QQ9QQ/P 5NN 001 ");
    for (int tick = 0; tick < 10; ++tick) core.CwTimerTimer();
    EXPECT_EQ(PaneText(), u"CQ TEST QQ9QQ/P\r\n");
    core.CwTimerTimer();
    EXPECT_EQ(PaneText(), u"CQ TEST QQ9QQ/P 5NN 001\r\n");
}

TEST_F(AppCoreTest, EveryTickThatFindsMrp40HidesThePanesCaret) {
    core.FormCreate();
    core.CwTimerTimer();
    EXPECT_EQ(rxPanelView.caretHides, 0) << "no MRP40, no caret to hide";

    const DecoderWindows mrp40(desktop);
    desktop.SetTextDirectly(mrp40.text, u"CQ TEST ");
    core.CwTimerTimer();  // text shown
    core.RxWindow().RxPanelMouseDown({});
    desktop.SetTextDirectly(mrp40.text, u"CQ TEST QQ9QQ ");
    core.CwTimerTimer();  // text held back
    core.CwTimerTimer();  // nothing new
    EXPECT_EQ(rxPanelView.caretHides, 3);
}

TEST_F(AppCoreTest, WithoutTheDecoderTheTickOnlyRunsTheWatchdog) {
    core.FormCreate();
    core.RxWindow().RxPanelMouseDown({});
    core.CwTimerTimer();
    EXPECT_EQ(processes.snapshots, 1);
    // The hold-off counts down only while MRP40 is found: the tick without it left all ten to come.
    const DecoderWindows mrp40(desktop);
    desktop.SetTextDirectly(mrp40.text, u"CQ TEST QQ9QQ/P ");
    for (int tick = 0; tick < 10; ++tick) core.CwTimerTimer();
    EXPECT_EQ(PaneText(), u"") << "the tick without MRP40 counted the hold-off down";
    core.CwTimerTimer();
    EXPECT_EQ(PaneText(), u"CQ TEST QQ9QQ/P\r\n");
}

TEST_F(AppCoreTest, CopiesFromTheRxPaneFillTheFieldsAndReachTheLogger) {
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    const DecoderWindows mrp40(desktop);
    desktop.SetTextDirectly(mrp40.text, u"QQ9QQ/P 5NN TT7\r\n");
    core.FormCreate();
    core.CwTimerTimer();
    rxPanelView.Select(u"5NN TT7");
    rx.menuChoice = rx::ids::kC3;
    core.RxWindow().PopupMenuAt({100, 100});
    core.RxWindow().PopupMenuCommand(rx.TakePosted());
    EXPECT_EQ(window.FieldText(fields::Field::NR1), u"522 007");
    EXPECT_EQ(desktop.TextOf(tree.heardNumber), u"522 007");
}

TEST_F(AppCoreTest, StartCwSkimmerConnectsThenTheTickRunsAndAClickFillsAField) {
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    profile.Set(kIni, u"Settings", u"CWSkimmer", u"C:\\Skimmer\\CwSkimmer.exe");
    shell.files = {u"C:\\Skimmer\\CwSkimmer.exe"};
    processes.processes = std::vector<platform::ProcessEntry>{{u"CwSkimmer.exe", 42}};
    core.FormCreate();
    window.running.insert(Timer::CwTimer);

    bool tickedDuringLaunch = true;
    shell.whileLaunching = [&] { tickedDuringLaunch = window.Running(Timer::CwTimer); };
    core.S2Click();
    EXPECT_EQ(shell.launches.size(), 1u);
    EXPECT_FALSE(tickedDuringLaunch) << "the tick stops around the launch";
    EXPECT_TRUE(window.Running(Timer::CwTimer)) << "and runs on while the attempts last";
    EXPECT_TRUE(window.skimmerConnecting);
    // A tick during the attempts, before CW Skimmer's process is up, leaves them going.
    processes.processes = std::vector<platform::ProcessEntry>{};
    core.CwTimerTimer();
    EXPECT_TRUE(window.skimmerConnecting);
    processes.processes = std::vector<platform::ProcessEntry>{{u"CwSkimmer.exe", 42}};
    ASSERT_TRUE(tcp.Accept());
    EXPECT_FALSE(window.skimmerConnecting);
    EXPECT_TRUE(window.Running(Timer::CwTimer));

    window.popupChoice = skimmer::ids::kPopupE1;
    tcp.Deliver("To ALL de SKIMMER 1830Z : Clicked on \"5NN\"\r\n");
    ASSERT_EQ(window.popups.size(), 1u);
    EXPECT_EQ(window.FieldText(fields::Field::NR1), u"599");
    EXPECT_EQ(desktop.TextOf(tree.heardNumber), u"599");

    // CW Skimmer exits: the next tick drops the link.
    processes.processes = std::vector<platform::ProcessEntry>{};
    core.CwTimerTimer();
    EXPECT_EQ(tcp.state, fakes::FakeTcpLink::State::Idle) << "the link is still up";
}

TEST_F(AppCoreTest, StartCwSkimmerWhileConnectingCancelsAndTheTickRunsOn) {
    core.FormCreate();
    core.S2Click();
    EXPECT_TRUE(window.skimmerConnecting);
    EXPECT_TRUE(window.Running(Timer::CwTimer));
    core.S2Click();
    EXPECT_FALSE(window.skimmerConnecting);
    EXPECT_TRUE(window.Running(Timer::CwTimer));
    EXPECT_EQ(shell.launches.size(), 0u) << "no path: nothing launched, the missing-file box instead";
    EXPECT_EQ(shell.boxes.size(), 1u) << "cancelling shows nothing more";
}

TEST_F(AppCoreTest, TimersRunAtTheirIntervals) {
    const fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);
    core.FormCreate();
    core.Timer1Timer();
    core.S1Click();
    EXPECT_EQ(window.intervals.at(Timer::Timer1).count(), 500);
    EXPECT_EQ(window.intervals.at(Timer::Timer2).count(), 1000);
    EXPECT_EQ(window.intervals.at(Timer::CwTimer).count(), 500);
}

}  // namespace
}  // namespace corvane::app
