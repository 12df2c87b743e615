// A keystroke through the real window under Wine: a character typed into one of corvane.exe's own
// fields, through the field's change notification, the main window's routing, the entry panel and
// the logger bridge into the stand-in logger, next to a minimal program whose own edit control
// relays its change notification the same way. Both are driven alike from this program: a
// character, then a backspace, each sent to the field and timed until it returns (the push happens
// inside it). With --check-calls=N a second corvane.exe, its check file of N made-up calls set and
// its Check window shown, takes its turns too, held against the first. With --count-trips it marks
// each side's keystrokes in the wineserver's trace instead.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/window_ids.h"
#include "bench_program.h"
#include "check/check_ids.h"
#include "check_typing.h"
#include "corvane_app.h"
#include "logger_standin.h"
#include "process.h"
#include "relay_window_ids.h"
#include "report.h"
#include "standin_ids.h"
#include "test_paths.h"
#include "text.h"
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
// The check must leave a keystroke's figures where they were: within the run-to-run spread of a
// side against itself.
constexpr double kCheckedGoalRatio = 1.05;
constexpr int kTraceChanges = 20;
constexpr DWORD kAnswerMs = 10000;

struct Options {
    int rounds = 15;
    int changes = 40;  // per side and round; even, so every round leaves the field as it found it
    int checkCalls = 0;  // none: no side with a check file
    bool countTrips = false;
    std::wstring relay;
};

enum Side { kCorvane, kRelay, kChecked };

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
        if (options.checkCalls > 0 && !StartChecked(static_cast<std::size_t>(options.checkCalls))) return false;
        processes_[kCorvane] = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, corvane_.ProcessId());
        processes_[kRelay] = relayProcess_.Handle();
        return processes_[kCorvane] != nullptr || Fail("corvane.exe's process could not be opened");
    }
    ~Desk() {
        for (Side side : {kCorvane, kChecked}) {
            if (processes_[side]) CloseHandle(processes_[side]);
        }
    }
    HWND Field(Side side, const FieldCase& c) const {
        if (side == kRelay) return GetDlgItem(relay_, bench::kRelayFirstFieldId + static_cast<int>(&c - kCases));
        return (side == kCorvane ? corvane_ : checked_).Control(c.corvaneId);
    }
    bool HasChecked() const { return processes_[kChecked] != nullptr; }
    // The programs' processes, for waiting until each is idle.
    HANDLE Process(int side) const { return processes_[side]; }
    DWORD Thread(Side side) const {
        return GetWindowThreadProcessId(side == kRelay ? relay_ : (side == kCorvane ? corvane_ : checked_).Main(), nullptr);
    }
    const e2e::LoggerStandIn& Logger() const { return logger_; }

    static bool Fail(const std::string& what) { return bench::Fail(kProgram, what); }

private:
    // The check file beside it, the Check window shown beside the main window, and the file read.
    bool StartChecked(std::size_t calls) {
        const std::wstring file = checked_.Folder() + L"\\MASTER.SCP";
        const std::string scp = bench::MasterScp(calls);
        std::ofstream out(std::filesystem::path(file), std::ios::binary);
        out << scp;
        out.close();
        if (!out) return Fail("the check file could not be written");
        std::string ini = "[Settings]\r\nCheckFile=" + e2e::Ascii(file) + "\r\n[Main]\r\nTop=300\r\nLeft=100\r\n[CheckWindow]\r\nTop=300\r\nLeft=700\r\n";
        if (!checked_.WriteIni(ini)) return Fail("the checked side's corvane.ini could not be written");
        if (!checked_.Start()) return Fail(checked_.Problem());
        checked_.PostMenu(corvane::ids::kMenuCheck);
        const std::wstring read = std::to_wstring(calls) + L" calls in the check file";
        HWND status = e2e::FindDescendantById(checked_.Check(), corvane::check::ids::kLblStatus);
        if (!e2e::WaitUntil([&] { return IsWindowVisible(checked_.Check()) && e2e::ReadText(status) == read; })) {
            return Fail("the checked side's Check window did not show its file read");
        }
        processes_[kChecked] = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, checked_.ProcessId());
        return processes_[kChecked] != nullptr || Fail("the checked corvane.exe's process could not be opened");
    }

    e2e::LoggerStandIn logger_;
    e2e::CorvaneApp corvane_;
    e2e::CorvaneApp checked_;  // with a check file, started only for --check-calls
    e2e::Process relayProcess_;
    HWND relay_ = nullptr;
    HANDLE processes_[3] = {};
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
const char* const kSideNames[3] = {"Corvane", "the relay", "Corvane with a check file"};

std::vector<Side> SidesOf(const Desk& desk) {
    if (desk.HasChecked()) return {kCorvane, kRelay, kChecked};
    return {kCorvane, kRelay};
}

bool CheckCase(const Desk& desk, const FieldCase& c) {
    for (Side side : SidesOf(desk)) {
        const HWND field = desk.Field(side, c);
        if (!field) return Desk::Fail(std::string(kSideNames[side]) + "'s " + c.name + " field was not found");
        for (int i = 0; i < 2; ++i) {
            Type(field, i);
            if (!Followed(desk, c, field, kSideNames[side])) return false;
        }
    }
    return true;
}

bool CheckBothSides(const Desk& desk) {
    for (const FieldCase& c : kCases) {
        for (Side side : SidesOf(desk)) SetStart(desk.Field(side, c), c.start);
        if (!CheckCase(desk, c)) return false;
    }
    return true;
}

double Percentile(std::vector<double> values, double at) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(at * static_cast<double>(values.size() - 1))];
}

// One side's keystrokes against another's: a row of their fastest tenths, and a note with both
// sides' fastest tenth and median.
struct Comparison {
    std::string benchmark, note;  // the note names the field; each side its own name
    const char* names[2];
    std::string goal;  // none for a control
    double goalRatio;
};

void Print(const Comparison& c, const std::vector<double>& timed, const std::vector<double>& against) {
    const double fast[2] = {Percentile(timed, 0.1), Percentile(against, 0.1)};
    bench::Row row =
        bench::RatioRow(c.benchmark, fast[0], " ms", fast[1], std::string(" ms (") + c.names[1] + ")", 2,
                        c.goal.empty() ? "- (control)" : "<= " + c.goal);
    row.met = fast[0] / fast[1] <= c.goalRatio;
    row.control = c.goal.empty();
    bench::Print(row);
    bench::Note(c.note + ", fastest tenth / median of " + std::to_string(timed.size()) + ": " + c.names[0] + " " +
                bench::Fixed(fast[0] * 1e3, 2) + " / " + bench::Fixed(Percentile(timed, 0.5) * 1e3, 2) + " ms, " +
                c.names[1] + " " + bench::Fixed(fast[1] * 1e3, 2) + " / " + bench::Fixed(Percentile(against, 0.5) * 1e3, 2) +
                " ms");
}

bool Time(const Desk& desk, const Options& options) {
    const std::vector<Side> sides = SidesOf(desk);
    for (const FieldCase& c : kCases) {
        // Every keystroke is timed alone, the sides taking turns round by round, each round starting
        // with another. On a machine shared with other work most keystrokes wait for a core somewhere
        // along the way; the fastest tenth shows what the path itself costs, the median what the load
        // made of it.
        std::vector<double> times[3];
        std::vector<double> corvaneByRound[2];  // Corvane's keystrokes of the even rounds, and of the odd
        for (int round = 0; round < options.rounds; ++round) {
            for (std::size_t turn = 0; turn < sides.size(); ++turn) {
                const Side side = sides[(turn + static_cast<std::size_t>(round)) % sides.size()];
                const HWND field = desk.Field(side, c);
                for (int i = 0; i < options.changes; ++i) {
                    times[side].push_back(TimedType(field, desk.Process(side), i));
                    if (side == kCorvane) corvaneByRound[round % 2].push_back(times[side].back());
                }
            }
        }
        const std::string field = std::string("Keystroke into the ") + c.name + " field";
        Print({.benchmark = std::string("Keystroke through the window, ") + c.name + " (Wine)",
               .note = field,
               .names = {"Corvane", "relay window"},
               .goal = "1.2x",
               .goalRatio = kGoalRatio},
              times[kCorvane], times[kRelay]);
        if (desk.HasChecked()) {
            Print({.benchmark = "Keystroke through the window with a check file of " + std::to_string(options.checkCalls) +
                                " calls, " + c.name + " (Wine)",
                   .note = field + " with the check file and without",
                   .names = {"with", "no check file"},
                   .goal = "1.05x",
                   .goalRatio = kCheckedGoalRatio},
                  times[kChecked], times[kCorvane]);
            // The check's goal lies close to 1x: beside it, how far apart one side comes out against itself.
            if (options.rounds >= 2) {
                Print({.benchmark = "Keystroke through the window, Corvane's even rounds against its odd, " +
                                    std::string(c.name) + " (Wine)",
                       .note = field + " without the check file, even rounds and odd",
                       .names = {"even rounds", "odd rounds"},
                       .goal = "",
                       .goalRatio = 0},
                      corvaneByRound[0], corvaneByRound[1]);
            }
        }
        if (!CheckCase(desk, c)) return false;
    }
    return true;
}

void MarkChanges(const Desk& desk) {
    std::printf("TRACE\tcorvane=%04lx\trelay=%04lx\tchecked=%04lx\tchanges=%d\n", desk.Thread(kCorvane),
                desk.Thread(kRelay), desk.HasChecked() ? desk.Thread(kChecked) : 0ul, kTraceChanges);
    std::fflush(stdout);
    const wchar_t* names[3] = {L"corvane-", L"relay-", L"checked-"};
    for (const FieldCase& c : kCases) {
        const std::wstring field = bench::MarkName(c.name);
        for (Side side : SidesOf(desk)) {
            bench::MarkTrace(names[side] + field + L"-begin");
            for (int i = 0; i < kTraceChanges; ++i) {
                WaitForInputIdle(desk.Process(side), kAnswerMs);
                bench::MarkTrace(names[side] + field + L"-key");
                Type(desk.Field(side, c), i);
                bench::MarkTrace(names[side] + field + L"-done");
            }
            bench::MarkTrace(names[side] + field + L"-end");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--corvane=", &e2e::Paths().corvane}, {"--logger=", &e2e::Paths().logger},
                                 {"--relay=", &options.relay}, {"--rounds=", &options.rounds},
                                 {"--changes=", &options.changes}, {"--check-calls=", &options.checkCalls},
                                 {"--count-trips", &options.countTrips}})) {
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
