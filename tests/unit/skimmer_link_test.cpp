// The skimmer link: connection attempts, the data read as lines and its popup, re-entrant data, the watchdog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_process_list.h"
#include "fakes/fake_tcp_link.h"
#include "fakes/recording_field_setter.h"
#include "skimmer/skimmer_ids.h"
#include "skimmer/skimmer_link.h"

namespace corvane {
namespace {

using fields::Field;
using fakes::FakeTcpLink;
using skimmer::SkimmerLink;
using namespace std::string_literals;

std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text) narrow += c < 128 ? static_cast<char>(c) : '#';
    return narrow;
}

// The main window, the core and the message boxes as the link sees them; every call goes into the
// shared journal.
class FakeSkimmerHost : public skimmer::SkimmerWindow, public skimmer::SkimmerLinkEvents, public platform::MessageBoxes {
public:
    explicit FakeSkimmerHost(std::vector<std::string>& journal) : journal_(journal) {}

    int PopUpAtCursor(ui::MenuTable menu) override {
        journal_.push_back("popup");
        captions.clear();
        for (const auto& item : menu) captions.push_back(Narrow(item.caption));
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        // The menu's modal loop: whatever the test lets happen meanwhile, then the user's choice.
        const int command = whileOpen ? whileOpen() : choose;
        --depth;
        return command;
    }
    void StartRetryTimer(std::chrono::milliseconds pause) override {
        journal_.push_back("retry timer " + std::to_string(pause.count()) + " ms");
    }
    void StopRetryTimer() override { journal_.push_back("retry timer stopped"); }
    void Show(std::u16string_view text, std::u16string_view caption, platform::BoxIcon icon) override {
        const char* kind = icon == platform::BoxIcon::Warning ? "warning" : "box without the warning icon";
        journal_.push_back(std::string(kind) + " \"" + Narrow(text) + "\" caption \"" + Narrow(caption) + "\"");
    }
    void ConnectingChanged(bool connecting) override {
        journal_.push_back(connecting ? "connecting" : "not connecting");
    }

    int choose = 0;
    std::function<int()> whileOpen;
    std::vector<std::string> captions;
    int depth = 0, maxDepth = 0;

private:
    std::vector<std::string>& journal_;
};

class SkimmerLinkTest : public ::testing::Test {
protected:
    void Connect() {
        link.StartConnecting();
        ASSERT_TRUE(tcp.Accept());
        journal.clear();
    }
    std::string Sent() const { return std::string(tcp.sent.begin(), tcp.sent.end()); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    void RunningProcesses(std::vector<platform::ProcessEntry> running) { processes.processes = std::move(running); }
    // What "Worked" wrote, in order: each the picked text of the click it popped up for, trimmed.
    std::vector<std::u16string> Worked() const {
        std::vector<std::u16string> worked;
        for (const auto& [field, text] : fields.set) {
            if (field == Field::CallWKD) worked.push_back(text);
        }
        return worked;
    }

    std::vector<std::string> journal;
    FakeTcpLink tcp{journal};
    fakes::FakeProcessList processes;
    fakes::RecordingFieldSetter fields;
    FakeSkimmerHost host{journal};
    SkimmerLink link{tcp, processes, fields, host, host, host};
};

// --- Connection attempts ---

TEST_F(SkimmerLinkTest, AttemptsPauseBetweenFailuresAndGiveUpAtTheBound) {
    link.StartConnecting();
    EXPECT_EQ(journal, (std::vector<std::string>{"connecting", "connect 127.0.0.1:7300"}));
    // Thirty attempts in all: the first, and 29 after a pause each.
    for (int attempt = 1; attempt < 30; ++attempt) {
        ASSERT_TRUE(tcp.Refuse());
        // No next attempt until the pause is over.
        EXPECT_EQ(journal.back(), "retry timer 1000 ms");
        EXPECT_EQ(tcp.state, FakeTcpLink::State::Idle);
        link.RetryTimerTimer();
        EXPECT_EQ(journal.back(), "connect 127.0.0.1:7300");
        EXPECT_TRUE(link.Connecting());
    }
    journal.clear();
    ASSERT_TRUE(tcp.Refuse());
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "not connecting",
                           "warning \"CW Skimmer did not answer on 127.0.0.1:7300; not connected.\" caption \"Warning\"",
                       }));
    EXPECT_FALSE(link.Connecting());
    EXPECT_FALSE(link.Connected());
    link.RetryTimerTimer();  // a tick that was already queued starts nothing
    EXPECT_EQ(Count("connect 127.0.0.1:7300"), 0);
}

TEST_F(SkimmerLinkTest, ALaterAttemptSucceeds) {
    link.StartConnecting();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(tcp.Refuse());
        link.RetryTimerTimer();
    }
    journal.clear();
    ASSERT_TRUE(tcp.Accept());
    EXPECT_EQ(journal, (std::vector<std::string>{"not connecting"}));
    EXPECT_TRUE(link.Connected());
    EXPECT_FALSE(link.Connecting());
}

TEST_F(SkimmerLinkTest, CancelEndsTheAttemptsSilently) {
    // During the pause, and while an attempt is under way.
    for (const bool duringPause : {true, false}) {
        journal.clear();
        link.StartConnecting();
        if (duringPause) {
            ASSERT_TRUE(tcp.Refuse());
        }
        journal.clear();
        link.CancelConnecting();
        std::vector<std::string> expected{"retry timer stopped", "not connecting"};
        if (!duringPause) expected.insert(expected.begin() + 1, "disconnect");
        EXPECT_EQ(journal, expected) << duringPause;
        EXPECT_FALSE(link.Connecting());
        EXPECT_FALSE(tcp.Accept());  // the abandoned attempt reports nothing
        link.RetryTimerTimer();
        EXPECT_EQ(Count("connect 127.0.0.1:7300"), 0);
    }
    journal.clear();
    link.CancelConnecting();  // nothing to cancel
    EXPECT_TRUE(journal.empty());
}

TEST_F(SkimmerLinkTest, StartWhileConnectedDropsTheConnectionAndConnectsAnew) {
    Connect();
    ASSERT_TRUE(tcp.Deliver("\xff\xf1"));  // the old server spoke telnet
    link.StartConnecting();
    EXPECT_EQ(journal, (std::vector<std::string>{"disconnect", "connecting", "connect 127.0.0.1:7300"}));
    EXPECT_FALSE(link.Connected());
    ASSERT_TRUE(tcp.Accept());
    tcp.sent.clear();
    ASSERT_TRUE(tcp.Deliver("Welcome\r\n"));
    EXPECT_EQ(Sent(), "Q0QQ\r\n\n");  // the new connection has not
}

// The peer closing is silent; a peer that stopped reading is told in one line.
TEST_F(SkimmerLinkTest, APeerThatClosesOrStopsReadingLeavesTheLinkDown) {
    struct Case {
        const char* name;
        bool (FakeTcpLink::*peer)();
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"closed", &FakeTcpLink::ClosePeer, {}},
        {"stopped reading", &FakeTcpLink::StopReading,
         {"warning \"CW Skimmer on 127.0.0.1:7300 stopped reading what Corvane sends; disconnected.\" caption "
          "\"Warning\""}},
    };
    for (const auto& c : cases) {
        Connect();
        RunningProcesses({{u"CwSkimmer.exe", 10}});
        ASSERT_TRUE((tcp.*c.peer)()) << c.name;
        EXPECT_EQ(journal, c.told) << c.name;
        EXPECT_FALSE(link.Connected()) << c.name;
        tcp.sent.clear();
        link.SkimmerWatchdog();
        EXPECT_EQ(journal, c.told) << c.name << ": nothing reconnects";
        EXPECT_FALSE(tcp.Deliver("Welcome")) << c.name;
    }
}

// A peer whose socket takes no more is dropped by Send itself, and the link learns it from the event
// posted then; a drop or a new start before that event's turn leaves it unhandled, and nothing told.
TEST_F(SkimmerLinkTest, APeerFoundNotReadingBySendIsToldWhenItsEventComes) {
    const std::string told =
        "warning \"CW Skimmer on 127.0.0.1:7300 stopped reading what Corvane sends; disconnected.\" caption \"Warning\"";
    struct Case {
        const char* name;
        std::function<void(SkimmerLink&)> meanwhile;
        bool handed;
        std::vector<std::string> journal;
        skimmer::SkimmerLight light;
    };
    const Case cases[] = {
        {"nothing meanwhile", [](SkimmerLink&) {}, true, {told}, skimmer::SkimmerLight::Dropped},
        {"the watchdog drops it first", [this](SkimmerLink& l) { RunningProcesses({}); l.SkimmerWatchdog(); }, false,
         {}, skimmer::SkimmerLight::Dropped},
        {"a new start first", [](SkimmerLink& l) { l.StartConnecting(); }, false,
         {"connecting", "connect 127.0.0.1:7300"}, skimmer::SkimmerLight::Connecting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connect();
        RunningProcesses({{u"CwSkimmer.exe", 10}});
        tcp.sent.clear();
        tcp.peerTakesNoMore = true;
        ASSERT_TRUE(tcp.Deliver("Welcome\r\n"));  // its login finds the peer's socket full
        tcp.peerTakesNoMore = false;
        EXPECT_EQ(Sent(), "");
        EXPECT_TRUE(journal.empty()) << "nothing is told before the event";
        c.meanwhile(link);
        EXPECT_EQ(tcp.DeliverPosted(), c.handed);
        EXPECT_EQ(journal, c.journal);
        EXPECT_FALSE(link.Connected());
        EXPECT_EQ(link.Light(), c.light);
        link.CancelConnecting();
    }
}

// --- The data event ---

struct ReadCase {
    const char* name;
    std::string before;  // read earlier on the same connection
    std::string read;
    std::string sent;    // everything that went out
    bool popup;
    std::u16string worked;  // what "Worked" then writes (nothing without a popup)
};

// The reading of lines itself has its transcripts beside the reader; these are what the link makes of it.
const ReadCase kReads[] = {
    {"upper-case prefix", "", "TO ALL DE SKIMMER \"DL1ABC\"\r\n", "", true, u"DL1ABC"},
    {"mixed-case prefix", "", "To ALL de SKIMMER \"5NN\"\r\n", "", true, u"5NN"},
    {"lower-case prefix", "", "to all de skimmer \"k1abc\"", "", true, u"k1abc"},
    {"picked text as received", "", "TO ALL DE SKIMMER: spotted \" dl1abc/p \" 7012.3\r\n", "", true, u"dl1abc/p"},
    {"quote on a later line", "", "TO ALL DE SKIMMER \"DL1\r\nABC\"", "", false, u""},
    {"byte above 127", "", "TO ALL DE SKIMMER \"D\xe9L\"", "", true, u"D\xfffdL"},
    {"two click lines, the last counts", "", "TO ALL DE SKIMMER \"AA1A\"\r\nTO ALL DE SKIMMER \"BB2B\"\r\n", "", true,
     u"BB2B"},
    {"blank before the prefix", "", " TO ALL DE SKIMMER \"X1X\"", "", false, u""},
    {"a spot line before the click", "", "DX de X1X\r\nTO ALL DE SKIMMER \"X1X\"", "", true, u"X1X"},
    {"click split from its prefix", "TO ALL DE SKI", "MMER \"X1X\"\r\n", "", true, u"X1X"},
    {"click whose line end comes later", "TO ALL DE SKIMMER \"X1X\"", "\r\n", "", false, u"X1X"},
    {"prefix cut short", "", "TO ALL DE SKIMME", "", false, u""},
    {"no quote", "", "TO ALL DE SKIMMER X1X\r\n", "", false, u""},
    {"empty quotes", "", "TO ALL DE SKIMMER \"\" \"X1X\"", "", false, u""},
    {"no closing quote", "", "TO ALL DE SKIMMER \"X1X\r\n", "", false, u""},
    {"greeting", "", "Welcome to CW Skimmer\r\n", "Q0QQ\r\n\n", false, u""},
    {"greeting after telnet", "\xff\xf1", "Welcome\r\n", "Q0QQ\r\n", false, u""},
    {"telnet in the greeting's read", "",
     "Welcome\xff\xfd\x18",  // IAC DO TERMINAL-TYPE after the greeting, in the same read
     "\xff\xfb\x18Q0QQ\r\n", false, u""},
    {"greeting split", "Wel", "come\r\n", "Q0QQ\r\n\n", false, u""},
    {"two greetings in one read, a login each", "", "Welcome\r\nWelcome\r\n", "Q0QQ\r\n\nQ0QQ\r\n\n", false, u""},
    {"greeting and click lines", "", "TO ALL DE SKIMMER \"X1X\"\r\nWelcome\r\n", "Q0QQ\r\n\n", true, u"X1X"},
    {"greeting in the click's line", "", "TO ALL DE SKIMMER \"X1X\" Welcome\r\n", "Q0QQ\r\n\n", false, u""},
    {"lower-case greeting", "", "welcome to CW Skimmer\r\n", "", false, u""},
    {"click right after the login prompt", "Welcome to CW Skimmer.\r\nPlease enter your callsign: ",
     "TO ALL DE SKIMMER \"X1X\"\r\n", "", true, u"X1X"},
    {"click after CR NUL", "", "DX de Q1AA\r\0TO ALL DE SKIMMER \"X1X\"\r\0"s, "", true, u"X1X"},
    {"click after CR NUL split", "DX de Q1AA\r", "\0TO ALL DE SKIMMER \"X1X\""s, "", true, u"X1X"},
};

TEST_F(SkimmerLinkTest, ReadsTable) {
    host.choose = skimmer::ids::kPopupWorked;
    for (const auto& c : kReads) {
        Connect();
        ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"OLD\"\r\n"));
        if (!c.before.empty()) {
            ASSERT_TRUE(tcp.Deliver(c.before));
        }
        tcp.sent.clear();
        journal.clear();
        fields.set.clear();
        ASSERT_TRUE(tcp.Deliver(c.read));
        EXPECT_EQ(Sent(), c.sent) << c.name;
        EXPECT_EQ(Count("popup"), c.popup ? 1 : 0) << c.name;
        EXPECT_EQ(Worked(), c.popup ? std::vector<std::u16string>{c.worked} : std::vector<std::u16string>{}) << c.name;
    }
}

TEST_F(SkimmerLinkTest, PopupActionsFillTheirField) {
    struct Case {
        std::string picked;
        int command;
        Field field;
        std::u16string text;
    };
    const Case cases[] = {
        {"5NN", skimmer::ids::kPopupHeard, Field::CallHRD, u"5NN"},
        {"5NN", skimmer::ids::kPopupE1, Field::NR1, u"599"},
        {"5NN", skimmer::ids::kPopupWorked, Field::CallWKD, u"5NN"},
        {"5NN", skimmer::ids::kPopupN1, Field::NR2, u"522"},
        {" TAN 5nn\t", skimmer::ids::kPopupE1, Field::NR1, u"019 5nn"},
        {" TAN 5nn\t", skimmer::ids::kPopupN1, Field::NR2, u"012 5nn"},
        {"\tdl1abc ", skimmer::ids::kPopupHeard, Field::CallHRD, u"dl1abc"},
        {" DL1 \x01 ABC", skimmer::ids::kPopupWorked, Field::CallWKD, u"DL1 \x01 ABC"},
    };
    Connect();
    for (const auto& c : cases) {
        fields.set.clear();
        host.choose = c.command;
        ASSERT_TRUE(tcp.Deliver("To ALL de SKIMMER \"" + c.picked + "\"\r\n"));
        ASSERT_EQ(fields.set.size(), 1u) << c.picked;
        EXPECT_EQ(fields.set[0].first, c.field) << c.picked;
        EXPECT_EQ(fields.set[0].second, c.text) << c.picked;
    }
    EXPECT_EQ(host.captions, (std::vector<std::string>{"Heard", "NR Heard", "-", "Worked", "NR Worked"}));

    fields.set.clear();
    host.choose = 0;  // closed without a choice
    ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"X1X\""));
    EXPECT_TRUE(fields.set.empty());
}

// However TCP cuts the server's stream, negotiation, login and click come out the same, each once.
TEST_F(SkimmerLinkTest, AStreamCutAtAnyTwoPoints) {
    const std::string stream =
        "\xff\xfb\x01\xff\xfd\x18"    // WILL ECHO, DO TERMINAL-TYPE
        "\xff\xfa\x18\x01\xff\xf0"    // SB TERMINAL-TYPE SEND SE
        "Welcome to CW Skimmer.\r\nPlease enter your callsign: "
        "\r\nDX de Q1AA: 7012.3 QQ9QQ CW\r\nTo ALL de SKIMMER 1234Z : Clicked on \"Q3ZX/P\"\r\n"
        "DX de Q1AA: 7009.9 QX7KL CW\r\n";
    const std::string answers("\xff\xfd\x01\xff\xfb\x18\xff\xfa\x18\x00" "dumb\xff\xf0", 16);
    host.choose = skimmer::ids::kPopupWorked;
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            Connect();
            tcp.sent.clear();
            fields.set.clear();
            for (const auto& read : {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}) {
                ASSERT_TRUE(tcp.Deliver(read));
            }
            const auto where = " cut at " + std::to_string(first) + " and " + std::to_string(second);
            EXPECT_EQ(Sent(), answers + "Q0QQ\r\n") << where;
            EXPECT_EQ(Count("popup"), 1) << where;
            EXPECT_EQ(fields.set, (std::vector<std::pair<Field, std::u16string>>{{Field::CallWKD, u"Q3ZX/P"}})) << where;
        }
    }
}

// The popup's modal loop goes on delivering received data: it is read at once, and what it asks for
// waits for the menu, the latest click of it all counting.
TEST_F(SkimmerLinkTest, DataArrivingWhileThePopupIsOpenWaitsForIt) {
    Connect();
    int popups = 0;
    host.whileOpen = [&] {
        if (++popups == 1) {
            EXPECT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"CCC\"\r\nDX de Q1AA\r\nTO ALL DE SKI"));
            EXPECT_TRUE(tcp.Deliver("\xff\xfd\x18"));  // negotiation is answered at once
            EXPECT_EQ(Sent(), "\xff\xfb\x18");
            EXPECT_TRUE(tcp.Deliver("MMER \"BBB\"\r\nDX de Q1AA\r\n"));
        }
        return skimmer::ids::kPopupHeard;
    };
    ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"AAA\"\r\n"));
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(host.maxDepth, 1);
    ASSERT_EQ(fields.set.size(), 2u);
    EXPECT_EQ(fields.set[0].second, u"AAA");  // each choice acts on the text it was popped up for
    EXPECT_EQ(fields.set[1].second, u"BBB");

    // A greeting meanwhile is answered when the menu closes, before the next popup.
    popups = 0;
    tcp.sent.clear();
    fields.set.clear();
    host.whileOpen = [&] {
        if (++popups == 1) {
            EXPECT_TRUE(tcp.Deliver("Welcome\r\nTO ALL DE SKIMMER \"DDD\"\r\n"));
            EXPECT_EQ(Sent(), "");
        } else {
            EXPECT_EQ(Sent(), "Q0QQ\r\n");
        }
        return skimmer::ids::kPopupWorked;
    };
    ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"AAA\"\r\n"));
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(Worked(), (std::vector<std::u16string>{u"AAA", u"DDD"}));
}

TEST_F(SkimmerLinkTest, DataHeldByThePopupOutlivesThePeerButNotADisconnect) {
    Connect();
    RunningProcesses({{u"CwSkimmer.exe", 10}});
    int popups = 0;
    host.whileOpen = [&] {
        if (++popups == 1) {
            EXPECT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"BBB\""));
            EXPECT_TRUE(tcp.ClosePeer());
            EXPECT_TRUE(link.Connected());  // data still waits to be handed over
            link.SkimmerWatchdog();
            EXPECT_EQ(Count("disconnect"), 0);
        }
        return skimmer::ids::kPopupWorked;
    };
    ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"AAA\"\r\n"));
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(Worked(), (std::vector<std::u16string>{u"AAA", u"BBB"}));
    EXPECT_FALSE(link.Connected());

    // CW Skimmer ends while the menu is open: the watchdog's tick drops what was held.
    Connect();
    RunningProcesses({});
    popups = 0;
    host.whileOpen = [&] {
        if (++popups == 1) {
            EXPECT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"CCC\"\r\nWelcome"));
            link.SkimmerWatchdog();
            EXPECT_EQ(Count("disconnect"), 1);
        }
        return skimmer::ids::kPopupWorked;
    };
    tcp.sent.clear();
    fields.set.clear();
    ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"AAA\"\r\n"));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Worked(), std::vector<std::u16string>{u"AAA"}) << "the click held when the link dropped was acted on";
    EXPECT_EQ(Sent(), "");
}

// However long the menu stays open and whatever arrives meanwhile, the link holds no more than a
// line of it, and the click made meanwhile still pops up.
TEST_F(SkimmerLinkTest, AFloodWhileThePopupIsOpenLosesNoClick) {
    Connect();
    int popups = 0;
    std::string spots;
    for (int i = 0; i < 2000; ++i) spots += "DX de Q1AA: 7012.3 QQ9QQ CW 12 dB 22 WPM CQ 1234Z\r\n";
    host.whileOpen = [&] {
        if (++popups == 1) {
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(tcp.Deliver(spots));
            EXPECT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"BBB\"\r\n"));
            EXPECT_TRUE(tcp.Deliver(spots));
            EXPECT_TRUE(tcp.Deliver(std::string(1 << 20, 'x') + "TO ALL DE SKIMMER \"XXX\"\r\n"));
        }
        return skimmer::ids::kPopupWorked;
    };
    ASSERT_TRUE(tcp.Deliver("TO ALL DE SKIMMER \"AAA\"\r\n"));
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(Worked(), (std::vector<std::u16string>{u"AAA", u"BBB"}));
}

// --- The watchdog ---

TEST_F(SkimmerLinkTest, WatchdogDropsTheConnectionWhenNoCwSkimmerRuns) {
    struct Case {
        const char* name;
        std::optional<std::vector<platform::ProcessEntry>> running;
        bool dropped;
    };
    const Case cases[] = {
        {"running", std::vector<platform::ProcessEntry>{{u"explorer.exe", 5}, {u"CwSkimmer.exe", 10}}, false},
        {"none", std::vector<platform::ProcessEntry>{{u"explorer.exe", 5}}, true},
        {"other letter case", std::vector<platform::ProcessEntry>{{u"CWSkimmer.exe", 10}}, true},
        {"another file name", std::vector<platform::ProcessEntry>{{u"CwSkimmer64.exe", 10}}, true},
        {"no process list", std::nullopt, true},
    };
    for (const auto& c : cases) {
        Connect();
        processes.processes = c.running;
        link.SkimmerWatchdog();
        EXPECT_EQ(Count("disconnect"), c.dropped ? 1 : 0) << c.name;
        EXPECT_EQ(link.Connected(), !c.dropped) << c.name;
    }
}

TEST_F(SkimmerLinkTest, WatchdogNeverConnectsAndStillReadsTheList) {
    link.SkimmerWatchdog();  // never connected
    link.StartConnecting();
    journal.clear();
    link.SkimmerWatchdog();  // while connecting: the attempts go on
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(link.Connecting());
    EXPECT_EQ(processes.snapshots, 2);
}

}  // namespace
}  // namespace corvane
