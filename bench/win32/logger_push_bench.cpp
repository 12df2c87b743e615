// Keystroke to logger under Wine: one field change through Corvane's entry panel, logger bridge and
// window-system seam into the stand-in logger, next to a minimal relay that makes the same window
// searches and sends the same message. With --count-trips it marks each side's changes in the
// wineserver's trace instead, for scripts/bench.sh to count the requests.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "entry/entry_panel.h"
#include "entry_in_memory.h"
#include "logger/logger_bridge.h"
#include "logger_standin.h"
#include "minimal_relay.h"
#include "platform/win32/win32_window_system.h"
#include "report.h"
#include "standin_ids.h"
#include "test_paths.h"
#include "timing.h"
#include "trace_mark.h"

namespace {

namespace ids = standin_logger;
using corvane::fields::Field;

struct FieldCase {
    const char* name;
    Field field;
    std::vector<int> targets;      // the logger controls that must receive the text
    const wchar_t* texts[2];       // alternated, so that every push is a change
};

const FieldCase kCases[] = {
    {"heard call", Field::CallHRD, {ids::kHeardCallsignId}, {L"DL1ABC", L"OK2XYZ"}},
    {"heard number", Field::NR1, {ids::kHeardNumberId}, {L"599", L"1234"}},
    {"worked call", Field::CallWKD, {ids::kWorkedCallsignMemoId, ids::kWorkedCallsignEditId}, {L"G4ABC", L"F5XYZ"}},
    {"worked number", Field::NR2, {ids::kWorkedNumberId}, {L"001", L"002"}},
};

constexpr double kGoalRatio = 1.2;
constexpr int kTraceChanges = 20;

struct Options {
    // Many short rounds: each side has more chances at a quiet moment of the shared machine.
    int rounds = 15;
    int changes = 40;  // per side and round; even, so a round ends where the next does not start
    bool countTrips = false;
};

std::u16string_view U16(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

// Both sides, built once; neither keeps a window handle from one change to the next.
class Sides {
public:
    void Corvane(Field field, const wchar_t* text) { panel_.SetField(field, U16(text)); }
    void Relay(Field field, const wchar_t* text) const { relay_.Push(field, text); }
    int BoxesShown() const { return boxes_.shown; }

private:
    corvane::win32::Win32WindowSystem windows_;
    corvane::logger::LoggerBridge bridge_{windows_};
    bench::EntryInMemory view_;
    bench::NoMessageBoxes boxes_;
    corvane::entry::EntryPanel panel_{view_, bridge_, boxes_};
    bench::MinimalRelay relay_;
};

bool Reached(const e2e::LoggerStandIn& logger, const FieldCase& c, const std::wstring& text, const char* side) {
    for (int target : c.targets) {
        const std::wstring held = logger.TargetText(target);
        if (held != text) {
            std::fprintf(stderr, "logger_push_bench: %s's %s change did not reach logger control %d\n", side, c.name,
                         target);
            return false;
        }
    }
    return true;
}

// Before anything is timed, each side's change must land in the right controls.
bool CheckBothSides(Sides& sides, const e2e::LoggerStandIn& logger) {
    for (const FieldCase& c : kCases) {
        sides.Corvane(c.field, L"CORVANE");
        if (!Reached(logger, c, L"CORVANE", "Corvane")) return false;
        sides.Relay(c.field, L"RELAY");
        if (!Reached(logger, c, L"RELAY", "the relay")) return false;
    }
    return true;
}

void Time(Sides& sides, const Options& options) {
    for (const FieldCase& c : kCases) {
        const auto best = bench::BestOfAlternating(
            {[&](int i) { sides.Corvane(c.field, c.texts[i % 2]); }, [&](int i) { sides.Relay(c.field, c.texts[i % 2]); }},
            options.rounds, options.changes);
        const double ratio = best[0] / best[1];
        bench::Print({.benchmark = std::string("Keystroke to logger, ") + c.name + " (Wine)",
                      .corvane = bench::Fixed(best[0] * 1e3, 2, " ms"),
                      .floor = bench::Fixed(best[1] * 1e3, 2, " ms (minimal relay)"),
                      .ratio = bench::Fixed(ratio, 2, "x"),
                      .goal = "<= 1.2x",
                      .met = ratio <= kGoalRatio});
    }
}

// "heard call" -> L"heard_call": one word in the trace's marks.
std::wstring MarkName(const char* name) {
    std::wstring mark;
    for (const char* c = name; *c; ++c) mark += *c == ' ' ? L'_' : static_cast<wchar_t>(*c);
    return mark;
}

void MarkChanges(Sides& sides) {
    std::printf("TRACE\tthread=%04lx\tchanges=%d\n", GetCurrentThreadId(), kTraceChanges);
    std::fflush(stdout);
    for (const FieldCase& c : kCases) {
        const std::wstring field = MarkName(c.name);
        bench::MarkTrace(L"corvane-" + field + L"-begin");
        for (int i = 0; i < kTraceChanges; ++i) sides.Corvane(c.field, c.texts[i % 2]);
        bench::MarkTrace(L"corvane-" + field + L"-end");
        bench::MarkTrace(L"relay-" + field + L"-begin");
        for (int i = 0; i < kTraceChanges; ++i) sides.Relay(c.field, c.texts[i % 2]);
        bench::MarkTrace(L"relay-" + field + L"-end");
    }
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--logger=", 0) == 0) e2e::Paths().logger = e2e::ToWindowsPath(std::string(arg.substr(9)));
        else if (arg.rfind("--rounds=", 0) == 0) options.rounds = std::atoi(argv[i] + 9);
        else if (arg.rfind("--changes=", 0) == 0) options.changes = std::atoi(argv[i] + 10) / 2 * 2;
        else if (arg == "--count-trips") options.countTrips = true;
        else return false;
    }
    return !e2e::Paths().logger.empty() && options.rounds > 0 && options.changes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: logger_push_bench --logger=PATH [--rounds=N] [--changes=N] [--count-trips]\n");
        return 2;
    }
    e2e::LoggerStandIn logger;
    if (!logger.Start()) {
        std::fprintf(stderr, "logger_push_bench: the stand-in logger's windows did not appear\n");
        return 1;
    }
    Sides sides;
    if (!CheckBothSides(sides, logger)) return 1;
    if (options.countTrips) MarkChanges(sides);
    else Time(sides, options);
    // A change that went astray would have landed in a decoy.
    for (const std::wstring& decoy : logger.ChangedDecoys()) {
        std::fprintf(stderr, "logger_push_bench: a decoy changed: %ls\n", decoy.c_str());
        return 1;
    }
    if (sides.BoxesShown() != 0) {
        std::fprintf(stderr, "logger_push_bench: the entry panel showed a message box\n");
        return 1;
    }
    return 0;
}
