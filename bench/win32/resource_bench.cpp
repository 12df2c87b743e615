// Resident memory and open handles of corvane.exe under Wine, after start and after 20,000 decoder
// ticks with the watchdog running beside the stand-in logger and the stand-in MRP40. The ticks are
// sent as WM_TIMER messages with the decoder timer's id, one after the other, rather than waited for.
// In the first half MRP40's text grows, so ticks lay text into the RX pane, which keeps it by design;
// in the second half it stays, so whatever still grows is the tick's own.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window_host.h"
#include "app/window_ids.h"
#include "bench_program.h"
#include "corvane_app.h"
#include "logger_standin.h"
#include "message_box.h"
#include "mrp40_standin.h"
#include "process_figures.h"
#include "report.h"
#include "rx/rx_ids.h"
#include "test_paths.h"
#include "wait.h"
#include "window_lookup.h"

namespace {

constexpr char kProgram[] = "resource_bench";
// TfrmMain numbers its timers from 1 in the order of app::Timer.
constexpr UINT_PTR kDecoderTimerId = static_cast<UINT_PTR>(corvane::app::Timer::CwTimer) + 1;
constexpr UINT kTickTimeoutMs = 10000;
// In the first half MRP40's text grows by a line every so many ticks.
constexpr int kTicksPerLine = 20;
constexpr wchar_t kLine[] = L"CQ TEST DE DL1ABC DL1ABC TEST 5NN 0T1 TU\r\n";
// What the pane holds costs about three bytes a character (UTF-16 and each row's bookkeeping); the
// whole-text fetches from MRP40 leave the heap a little larger as the text grows. Beyond that,
// resident memory moves by whole pages and with Wine's own caches.
constexpr double kPaneBytesPerCharacter = 3;
constexpr double kGrowingNoiseKb = 512;
constexpr double kQuietNoiseKb = 128;

struct Sample {
    int ticks = 0;
    bench::Resident resident;
    long handles = 0;
    std::size_t paneCharacters = 0;
};

struct Options {
    int ticks = 20000;
};

class Run {
public:
    bool Start() {
        if (!bench::StartLogger(logger_, kProgram)) return false;
        if (!mrp40_.Start(L"/noscript")) return Fail("the stand-in MRP40's window did not appear");
        if (!corvane_.Start()) return Fail(corvane_.Problem());
        // "Start MRP40" with no path: the missing-file box, then the RX window shows and the real
        // decoder timer runs as well.
        corvane_.PostMenu(corvane::ids::kMenuStartMrp40);
        HWND box = e2e::WaitForMessageBox(corvane_.ProcessId(), L"Error!");
        if (!box || !e2e::PressOk(box)) return Fail("the missing-file box did not come or did not close");
        if (!e2e::WaitUntil([&] { return IsWindowVisible(corvane_.Rx()) != FALSE; })) return Fail("no RX window");
        unixPid_ = bench::UnixPidOf(corvane_.Folder() + L"\\corvane.exe");
        if (unixPid_ == 0) return Fail("corvane.exe's Linux process was not found in /proc");
        return true;
    }

    bool Tick(int index, bool textGrows) {
        if (textGrows && index % kTicksPerLine == 0 && !mrp40_.Append(kLine)) {
            return Fail("the stand-in MRP40 took no text");
        }
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutW(corvane_.Main(), WM_TIMER, kDecoderTimerId, 0, SMTO_NORMAL, kTickTimeoutMs, &ignored)) {
            return Fail("Corvane did not answer a tick");
        }
        return true;
    }

    Sample Take(int ticks) const {
        HWND pane = e2e::FindDescendantById(corvane_.Rx(), corvane::rx::ids::kRxPanel);
        DWORD_PTR length = 0;
        SendMessageTimeoutW(pane, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kTickTimeoutMs, &length);
        return {ticks, bench::ResidentOf(unixPid_), bench::OpenHandles(corvane_.ProcessId()),
                static_cast<std::size_t>(length)};
    }

private:
    static bool Fail(const std::string& what) { return bench::Fail(kProgram, what); }

    e2e::LoggerStandIn logger_;
    e2e::Mrp40StandIn mrp40_;
    e2e::CorvaneApp corvane_;
    unsigned long unixPid_ = 0;
};

std::string Megabytes(std::size_t kb) { return bench::Fixed(static_cast<double>(kb) / 1024, 1, " MB"); }

double GrowthKb(const Sample& from, const Sample& to) {
    return static_cast<double>(to.resident.totalKb) - static_cast<double>(from.resident.totalKb);
}

// Samples: after start, after the warm-up, at half time (end of the growing text), at the end.
void Report(const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        bench::Note("After " + std::to_string(s.ticks) + " ticks: resident " + std::to_string(s.resident.totalKb) +
                    " kB (anonymous " + std::to_string(s.resident.anonymousKb) + " kB), " + std::to_string(s.handles) +
                    " handles, RX pane " + std::to_string(s.paneCharacters) + " characters");
    }
    const Sample& start = samples.front();
    const Sample& half = samples[2];
    const Sample& end = samples.back();
    const double paneKb =
        static_cast<double>(half.paneCharacters - start.paneCharacters) * kPaneBytesPerCharacter / 1024;
    const double growingKb = GrowthKb(start, half);
    const double quietKb = GrowthKb(half, end);
    bench::Print({.benchmark = "corvane.exe resident memory, start to " + std::to_string(end.ticks) + " ticks (Wine)",
                  .corvane = Megabytes(start.resident.totalKb) + " -> " + Megabytes(end.resident.totalKb),
                  .floor = "pane text " + bench::Fixed(paneKb, 0, " kB"),
                  .ratio = bench::Fixed(growingKb, 0, " kB, then ") + bench::Fixed(quietKb, 0, " kB"),
                  .goal = "pane + 512 kB, then 128 kB",
                  .met = growingKb <= paneKb + kGrowingNoiseKb && quietKb <= kQuietNoiseKb});
    const long handleGrowth = end.handles - start.handles;
    bench::Print({.benchmark = "corvane.exe open handles, start to " + std::to_string(end.ticks) + " ticks (Wine)",
                  .corvane = std::to_string(start.handles) + " -> " + std::to_string(end.handles),
                  .floor = "-",
                  .ratio = (handleGrowth >= 0 ? "+" : "") + std::to_string(handleGrowth),
                  .goal = "no growth",
                  .met = start.handles >= 0 && handleGrowth <= 0});
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--corvane=", &e2e::Paths().corvane}, {"--logger=", &e2e::Paths().logger},
                                 {"--ticks=", &options.ticks}})) {
        return 2;
    }
    Run run;
    if (!run.Start()) return 1;
    // Whatever start-up leaves to do in the background settles first.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::vector<Sample> samples{run.Take(0)};
    const int checkpoints[] = {options.ticks / 20, options.ticks / 2, options.ticks};
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 1, next = 0; tick <= options.ticks; ++tick) {
        if (!run.Tick(tick, tick <= options.ticks / 2)) return 1;
        while (next < 3 && tick == checkpoints[next]) {
            samples.push_back(run.Take(tick));
            ++next;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    bench::Note("A decoder tick took " + bench::Fixed(took.count() / options.ticks * 1e3, 2) +
                " ms on average; MRP40's text grew by a line every " + std::to_string(kTicksPerLine) +
                " ticks in the first half");
    Report(samples);
    return 0;
}
