// The logger watch's 500 ms tick under Wine, against the stand-in logger with its windows up: the
// tick as it is (it follows the contest and new-QSO windows for the catch-up, then reads the heard
// number back) next to the tick as it was before it followed them (the read-back alone, once the
// contest window had been seen). With --count-trips it marks each side's ticks in the wineserver's
// trace instead, for scripts/bench.sh to count the requests.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_program.h"
#include "logger/logger_watch.h"
#include "logger_standin.h"
#include "panel_on_logger.h"
#include "report.h"
#include "standin_ids.h"
#include "test_paths.h"
#include "timing.h"
#include "trace_mark.h"

namespace {

using corvane::fields::Field;
using corvane::platform::kNoWindow;

constexpr char kProgram[] = "watch_tick_bench";
constexpr int kTraceTicks = 20;

struct Options {
    int rounds = 15;
    int ticks = 40;  // per side and round
    bool countTrips = false;
};

class NoHost : public corvane::logger::WatchHost {
public:
    void StartTimer2() override {}
    void CloseMainWindow() override { ++closes; }
    int closes = 0;
};

// The watch as the main window holds it: its read-back goes into the entry panel's heard number,
// and the panel is what it tells of the logger's windows coming and going.
class Sides {
public:
    Sides() {
        // Past the first ticks, in which the windows are new and settle: the ticks timed are the
        // ones a listener's session is made of.
        for (int i = 0; i <= corvane::logger::kSettlingTicks; ++i) Now();
        Before();
    }
    void Now() { watch_.Timer1Timer(); }
    // The tick before the watch followed the windows: the contest window was looked for only until
    // it had been seen once, then each tick was the read-back alone.
    void Before() {
        if (!watchingBefore_ && entry_.bridge.FindContestWindow() != kNoWindow) watchingBefore_ = true;
        if (auto heardNumber = entry_.bridge.ReadHeardNumber()) entry_.panel.SetField(Field::NR1, *heardNumber);
    }
    std::u16string HeardNumber() { return entry_.view.FieldText(Field::NR1); }
    bool Watching() const { return watch_.Watching() && watchingBefore_; }
    int BoxesShown() const { return entry_.boxes.shown; }
    int Closes() const { return host_.closes; }

private:
    bench::PanelOnLogger entry_;
    NoHost host_;
    corvane::logger::LoggerWatch watch_{entry_.bridge, host_, entry_.panel, entry_.panel};
    bool watchingBefore_ = false;
};

void Time(Sides& sides, const Options& options) {
    const auto best = bench::BestOfAlternating({[&](int) { sides.Now(); }, [&](int) { sides.Before(); }},
                                               options.rounds, options.ticks);
    bench::Row row = bench::RatioRow("Logger watch tick, logger up (Wine)", best[0], " ms", best[1],
                                     " ms (tick before the lights)", 3, "small: < 0.5% of 500 ms");
    row.met = best[0] - best[1] < 0.005 * 0.5;
    bench::Print(row);
}

void MarkTicks(Sides& sides) {
    std::printf("TRACE\tthread=%04lx\tticks=%d\n", GetCurrentThreadId(), kTraceTicks);
    std::fflush(stdout);
    bench::MarkTrace(L"tick-now-begin");
    for (int i = 0; i < kTraceTicks; ++i) sides.Now();
    bench::MarkTrace(L"tick-now-end");
    bench::MarkTrace(L"tick-before-begin");
    for (int i = 0; i < kTraceTicks; ++i) sides.Before();
    bench::MarkTrace(L"tick-before-end");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--logger=", &e2e::Paths().logger}, {"--rounds=", &options.rounds},
                                 {"--ticks=", &options.ticks}, {"--count-trips", &options.countTrips}})) {
        return 2;
    }
    e2e::LoggerStandIn logger;
    if (!bench::StartLogger(logger, kProgram)) return 1;
    // The heard number the logger holds is what either tick must read back.
    logger.SetTargetText(standin_logger::kHeardNumberId, L"123");
    Sides sides;
    if (!sides.Watching() || sides.HeardNumber() != u"123") {
        return bench::Fail(kProgram, "the ticks did not find the logger or read its heard number"), 1;
    }
    if (options.countTrips) MarkTicks(sides);
    else Time(sides, options);
    if (sides.HeardNumber() != u"123" || sides.BoxesShown() != 0 || sides.Closes() != 0) {
        return bench::Fail(kProgram, "a tick changed the entry, showed a box or closed the window"), 1;
    }
    return bench::DecoysUnchanged(logger, kProgram) ? 0 : 1;
}
