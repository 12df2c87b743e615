// A keystroke through the real window under Wine: a character typed into one of corvane.exe's own
// fields, through the field's change notification, the main window's routing, the entry panel and
// the logger bridge into the stand-in logger, next to a minimal program whose own edit control
// relays its change notification the same way. Both are driven alike from this program: a
// character, then a backspace, each sent to the field and timed until it returns (the push happens
// inside it). With --count-trips it marks each side's keystrokes in the wineserver's trace instead.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window_ids.h"
#include "bench_program.h"
#include "corvane_app.h"
#include "logger_standin.h"
#include "process.h"
#include "relay_window_ids.h"
#include "report.h"
#include "standin_ids.h"
#include "test_paths.h"
#include "trace_mark.h"
#include "wait.h"
#include "window_lookup.h"

namespace {

namespace ids = standin_logger;

struct FieldCase {
    const char* name;
    int corvaneId;
    std::vector<int> targets;  // the logger controls that must follow the field
    const wchar_t* start;      // the field's text before the keystrokes
};

const FieldCase kCases[] = {
    {"heard call", corvane::ids::kEdCallHRD, {ids::kHeardCallsignId}, L"DL1AB"},
    {"heard number", corvane::ids::kEdNR1, {ids::kHeardNumberId}, L"59"},
    {"worked call", corvane::ids::kEdCallWKD, {ids::kWorkedCallsignMemoId, ids::kWorkedCallsignEditId}, L"G4AB"},
    {"worked number", corvane::ids::kEdNR2, {ids::kWorkedNumberId}, L"00"},
};

constexpr char kProgram[] = "window_keystroke_bench";
constexpr double kGoalRatio = 1.2;
constexpr int kTraceChanges = 20;
constexpr DWORD kAnswerMs = 10000;

struct Options {
    int rounds = 15;
    int changes = 40;  // per side and round; even, so every round leaves the field as it found it
    bool countTrips = false;
    std::wstring relay;
};

// A character, then a backspace: every keystroke changes the field, and two leave it as it was.
void Type(HWND field, int index) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(field, WM_CHAR, index % 2 == 0 ? L'K' : VK_BACK, 1, SMTO_NORMAL, kAnswerMs, &ignored);
}

// The keystroke alone, timed from its sending until the field's program returns from it, the push
// to the logger done inside. The repaint it leaves is let finish first, untimed: it is the same
// edit control's on both sides, and the next keystroke must not wait for it.
double TimedType(HWND field, HANDLE process, int index) {
    WaitForInputIdle(process, kAnswerMs);
    const auto start = std::chrono::steady_clock::now();
    Type(field, index);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SetStart(HWND field, const wchar_t* text) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kAnswerMs, &ignored);
    // The caret at the end, where a listener types.
    SendMessageTimeoutW(field, EM_SETSEL, 0x7fff, 0x7fff, SMTO_NORMAL, kAnswerMs, &ignored);
}

class Desk {
public:
    bool Start(const Options& options) {
        if (!bench::StartLogger(logger_, kProgram)) return false;
        if (!corvane_.Start()) return Fail(corvane_.Problem());
        const std::wstring folder = options.relay.substr(0, options.relay.find_last_of(L'\\'));
        if (!relayProcess_.Start(options.relay, L"", folder)) return Fail("the relay did not start");
        if (!e2e::WaitUntil([&] { return (relay_ = e2e::FindTopWindow(bench::kRelayWindowClass)) != nullptr; })) {
            return Fail("the relay's window did not appear");
        }
        corvaneProcess_ = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, corvane_.ProcessId());
        return corvaneProcess_ != nullptr || Fail("corvane.exe's process could not be opened");
    }
    ~Desk() {
        if (corvaneProcess_) CloseHandle(corvaneProcess_);
    }
    HWND CorvaneField(const FieldCase& c) const { return corvane_.Control(c.corvaneId); }
    HWND RelayField(const FieldCase& c) const {
        return GetDlgItem(relay_, bench::kRelayFirstFieldId + static_cast<int>(&c - kCases));
    }
    // The two programs' processes, for waiting until each is idle.
    HANDLE Process(int side) const { return side == 0 ? corvaneProcess_ : relayProcess_.Handle(); }
    DWORD CorvaneThread() const { return GetWindowThreadProcessId(corvane_.Main(), nullptr); }
    DWORD RelayThread() const { return GetWindowThreadProcessId(relay_, nullptr); }
    const e2e::LoggerStandIn& Logger() const { return logger_; }

    static bool Fail(const std::string& what) { return bench::Fail(kProgram, what); }

private:
    e2e::LoggerStandIn logger_;
    e2e::CorvaneApp corvane_;
    e2e::Process relayProcess_;
    HWND relay_ = nullptr;
    HANDLE corvaneProcess_ = nullptr;
};

// The logger's controls hold what the field shows: the keystroke's push arrived.
bool Followed(const Desk& desk, const FieldCase& c, HWND field, const char* side) {
    const std::wstring shown = e2e::ReadText(field);
    for (int target : c.targets) {
        if (desk.Logger().TargetText(target) != shown) {
            std::fprintf(stderr, "%s: %s's %s field shows \"%ls\", logger control %d does not\n",
                         kProgram, side, c.name, shown.c_str(), target);
            return false;
        }
    }
    return true;
}

// A keystroke on each side in turn reaches the logger's controls. They are shared by both sides,
// so each is checked right after its own keystroke.
bool CheckCase(const Desk& desk, const FieldCase& c) {
    const HWND sides[2] = {desk.CorvaneField(c), desk.RelayField(c)};
    const char* names[2] = {"Corvane", "the relay"};
    for (int s = 0; s < 2; ++s) {
        if (!sides[s]) return Desk::Fail(std::string(names[s]) + "'s " + c.name + " field was not found");
        for (int i = 0; i < 2; ++i) {
            Type(sides[s], i);
            if (!Followed(desk, c, sides[s], names[s])) return false;
        }
    }
    return true;
}

bool CheckBothSides(const Desk& desk) {
    for (const FieldCase& c : kCases) {
        SetStart(desk.CorvaneField(c), c.start);
        SetStart(desk.RelayField(c), c.start);
        if (!CheckCase(desk, c)) return false;
    }
    return true;
}

double Percentile(std::vector<double> values, double at) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(at * static_cast<double>(values.size() - 1))];
}

bool Time(const Desk& desk, const Options& options) {
    for (const FieldCase& c : kCases) {
        const HWND fields[2] = {desk.CorvaneField(c), desk.RelayField(c)};
        // Every keystroke is timed alone, the sides taking turns round by round. On a machine shared
        // with other work most keystrokes wait for a core somewhere along the way; the fastest tenth
        // shows what the path itself costs, the median what the load made of it.
        std::vector<double> times[2];
        for (int round = 0; round < options.rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const int side = round % 2 == 0 ? turn : 1 - turn;
                for (int i = 0; i < options.changes; ++i) times[side].push_back(TimedType(fields[side], desk.Process(side), i));
            }
        }
        const double fast[2] = {Percentile(times[0], 0.1), Percentile(times[1], 0.1)};
        const double ratio = fast[0] / fast[1];
        bench::Print({.benchmark = std::string("Keystroke through the window, ") + c.name + " (Wine)",
                      .corvane = bench::Fixed(fast[0] * 1e3, 2, " ms"),
                      .floor = bench::Fixed(fast[1] * 1e3, 2, " ms (relay window)"),
                      .ratio = bench::Fixed(ratio, 2, "x"),
                      .goal = "<= 1.2x",
                      .met = ratio <= kGoalRatio});
        bench::Note(std::string("Keystroke into the ") + c.name + " field, fastest tenth / median of " +
                    std::to_string(times[0].size()) + ": Corvane " + bench::Fixed(fast[0] * 1e3, 2) + " / " +
                    bench::Fixed(Percentile(times[0], 0.5) * 1e3, 2) + " ms, relay window " +
                    bench::Fixed(fast[1] * 1e3, 2) + " / " + bench::Fixed(Percentile(times[1], 0.5) * 1e3, 2) + " ms");
        if (!CheckCase(desk, c)) return false;
    }
    return true;
}

void MarkChanges(const Desk& desk) {
    std::printf("TRACE\tcorvane=%04lx\trelay=%04lx\tchanges=%d\n", desk.CorvaneThread(), desk.RelayThread(),
                kTraceChanges);
    std::fflush(stdout);
    for (const FieldCase& c : kCases) {
        const std::wstring field = bench::MarkName(c.name);
        const HWND sides[2] = {desk.CorvaneField(c), desk.RelayField(c)};
        const wchar_t* names[2] = {L"corvane-", L"relay-"};
        for (int s = 0; s < 2; ++s) {
            bench::MarkTrace(names[s] + field + L"-begin");
            for (int i = 0; i < kTraceChanges; ++i) {
                WaitForInputIdle(desk.Process(s), kAnswerMs);
                bench::MarkTrace(names[s] + field + L"-key");
                Type(sides[s], i);
                bench::MarkTrace(names[s] + field + L"-done");
            }
            bench::MarkTrace(names[s] + field + L"-end");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--corvane=", &e2e::Paths().corvane}, {"--logger=", &e2e::Paths().logger},
                                 {"--relay=", &options.relay}, {"--rounds=", &options.rounds},
                                 {"--changes=", &options.changes}, {"--count-trips", &options.countTrips}})) {
        return 2;
    }
    options.changes -= options.changes % 2;
    if (options.changes == 0) return Desk::Fail("--changes must be 2 or more"), 2;
    Desk desk;
    if (!desk.Start(options) || !CheckBothSides(desk)) return 1;
    if (options.countTrips) MarkChanges(desk);
    else if (!Time(desk, options)) return 1;
    return bench::DecoysUnchanged(desk.Logger(), kProgram) ? 0 : 1;
}
