// Keystroke to logger under Wine: one field change through Corvane's entry panel, logger bridge and
// window-system seam into the stand-in logger, next to a minimal relay that makes the same window
// searches and sends the same message. With --count-trips it marks each side's changes in the
// wineserver's trace instead, for scripts/bench.sh to count the requests.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench_program.h"
#include "logger_standin.h"
#include "minimal_relay.h"
#include "panel_on_logger.h"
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

constexpr char kProgram[] = "logger_push_bench";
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
    void Corvane(Field field, const wchar_t* text) { entry_.panel.SetField(field, U16(text)); }
    void Relay(Field field, const wchar_t* text) const { relay_.Push(field, text); }
    int BoxesShown() const { return entry_.boxes.shown; }

private:
    bench::PanelOnLogger entry_;
    bench::MinimalRelay relay_;
};

bool Reached(const e2e::LoggerStandIn& logger, const FieldCase& c, const std::wstring& text, const char* side) {
    for (int target : c.targets) {
        const std::wstring held = logger.TargetText(target);
        if (held != text) {
            std::fprintf(stderr, "%s: %s's %s change did not reach logger control %d\n", kProgram, side, c.name,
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
        bench::Row row = bench::RatioRow(std::string("Keystroke to logger, ") + c.name + " (Wine)", best[0], " ms",
                                         best[1], " ms (minimal relay)", 2, "<= 1.2x");
        row.met = best[0] / best[1] <= kGoalRatio;
        bench::Print(row);
    }
}

void MarkChanges(Sides& sides) {
    std::printf("TRACE\tthread=%04lx\tchanges=%d\n", GetCurrentThreadId(), kTraceChanges);
    std::fflush(stdout);
    for (const FieldCase& c : kCases) {
        const std::wstring field = bench::MarkName(c.name);
        bench::MarkTrace(L"corvane-" + field + L"-begin");
        for (int i = 0; i < kTraceChanges; ++i) sides.Corvane(c.field, c.texts[i % 2]);
        bench::MarkTrace(L"corvane-" + field + L"-end");
        bench::MarkTrace(L"relay-" + field + L"-begin");
        for (int i = 0; i < kTraceChanges; ++i) sides.Relay(c.field, c.texts[i % 2]);
        bench::MarkTrace(L"relay-" + field + L"-end");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--logger=", &e2e::Paths().logger}, {"--rounds=", &options.rounds},
                                 {"--changes=", &options.changes}, {"--count-trips", &options.countTrips}})) {
        return 2;
    }
    options.changes -= options.changes % 2;
    if (options.changes == 0) return bench::Fail(kProgram, "--changes must be 2 or more"), 2;
    e2e::LoggerStandIn logger;
    if (!bench::StartLogger(logger, kProgram)) return 1;
    Sides sides;
    if (!CheckBothSides(sides, logger)) return 1;
    if (options.countTrips) MarkChanges(sides);
    else Time(sides, options);
    if (!bench::DecoysUnchanged(logger, kProgram)) return 1;
    if (sides.BoxesShown() != 0) return bench::Fail(kProgram, "the entry panel showed a message box"), 1;
    return 0;
}
