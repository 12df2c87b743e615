// Corvane at rest under Wine: CPU of corvane.exe and of the wineserver while the logger, MRP40 and a
// connected CW Skimmer are all quiet, against a minimal program doing the same polling
// (idle_poller.cpp). Both run on the same desk at once; the rounds take turns, each side measured
// while the other's threads are suspended, so the wineserver's time of a round is the measured
// side's (and the quiet stand-ins', alike for both).
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/window_ids.h"
#include "bench_program.h"
#include "corvane_app.h"
#include "logger_standin.h"
#include "message_box.h"
#include "mrp40_standin.h"
#include "process.h"
#include "process_figures.h"
#include "report.h"
#include "skimmer_standin.h"
#include "test_paths.h"
#include "wait.h"

namespace {

constexpr char kProgram[] = "idle_bench";
constexpr double kGoalRatio = 1.2;

struct Options {
    int rounds = 6;
    int seconds = 5;  // per side and round
    std::wstring poller;
};

bool Fail(const std::string& what) { return bench::Fail(kProgram, what); }

// Every thread of the process, suspended or resumed; Wine stops a suspended thread at once.
void SuspendProcess(DWORD processId, bool suspend) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId) continue;
        if (HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
            if (suspend) SuspendThread(thread);
            else ResumeThread(thread);
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
}

struct Side {
    const char* name;
    DWORD processId = 0;
    unsigned long unixPid = 0;
    std::vector<double> own, server;  // percent of a core, per round
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Spread(const std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return bench::Fixed(*low, 2) + " to " + bench::Fixed(*high, 2) + " %";
}

// One side's round: the other side suspended, the side's and the wineserver's CPU over the round.
void MeasureRound(Side& side, Side& other, unsigned long server, int seconds) {
    SuspendProcess(other.processId, true);
    // A tick held up while suspended is handled first, as it would have been anyway.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double ownBefore = bench::CpuSeconds(side.unixPid);
    const double serverBefore = bench::CpuSeconds(server);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    side.own.push_back((bench::CpuSeconds(side.unixPid) - ownBefore) / took.count() * 100);
    side.server.push_back((bench::CpuSeconds(server) - serverBefore) / took.count() * 100);
    SuspendProcess(other.processId, false);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--corvane=", &e2e::Paths().corvane}, {"--logger=", &e2e::Paths().logger},
                                 {"--poller=", &options.poller}, {"--rounds=", &options.rounds},
                                 {"--seconds=", &options.seconds}})) {
        return 2;
    }
    e2e::LoggerStandIn logger;
    e2e::Mrp40StandIn mrp40;
    e2e::SkimmerStandIn skimmer;
    e2e::CorvaneApp corvane;
    e2e::Process poller;
    if (!bench::StartLogger(logger, kProgram)) return 1;
    if (!mrp40.Start(L"/noscript")) return Fail("the stand-in MRP40's window did not appear"), 1;
    if (!skimmer.Start()) return Fail("the stand-in CW Skimmer did not listen"), 1;
    if (!corvane.Start()) return Fail(corvane.Problem()), 1;
    // "Start MRP40" and "Start CW Skimmer" with no paths: a missing-file box each, then the RX window
    // and the decoder tick, and the connection to the stand-in that already listens.
    for (int command : {corvane::ids::kMenuStartMrp40, corvane::ids::kMenuStartSkimmer}) {
        corvane.PostMenu(command);
        HWND box = e2e::WaitForMessageBox(corvane.ProcessId(), L"Error!");
        if (!box || !e2e::PressOk(box)) return Fail("a missing-file box did not come or did not close"), 1;
    }
    if (!e2e::WaitUntil([&] { return skimmer.Login() == L"Q0QQ"; })) return Fail("Corvane did not log in"), 1;
    const std::wstring folder = options.poller.substr(0, options.poller.find_last_of(L'\\'));
    if (!poller.Start(options.poller, L"", folder)) return Fail("the idle poller did not start"), 1;

    Side sides[2]{};
    sides[0].processId = corvane.ProcessId();
    sides[0].unixPid = bench::UnixPidOf(corvane.Folder() + L"\\corvane.exe");
    sides[1].processId = poller.Id();
    sides[1].unixPid = bench::UnixPidOf(options.poller);
    const unsigned long server = bench::WineserverPid();
    if (!sides[0].unixPid) return Fail("corvane.exe's Linux process was not found in /proc"), 1;
    if (!sides[1].unixPid) return Fail("the idle poller's Linux process was not found in /proc"), 1;
    if (!server) return Fail("the wineserver was not found in /proc"), 1;
    std::printf("PIDS\tcorvane=%04lx\tpoller=%04lx\n", sides[0].processId, sides[1].processId);
    std::fflush(stdout);
    // Whatever start-up leaves to do settles first.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (int round = 0; round < options.rounds; ++round) {
        const int first = round % 2;
        MeasureRound(sides[first], sides[1 - first], server, options.seconds);
        MeasureRound(sides[1 - first], sides[first], server, options.seconds);
    }
    if (skimmer.Login() != L"Q0QQ" || !corvane.Running()) return Fail("the desk did not stay as set up"), 1;

    const double total = options.rounds * options.seconds;
    const char* what[2] = {"process", "wineserver"};
    for (int row = 0; row < 2; ++row) {
        const std::vector<double>& mine = row == 0 ? sides[0].own : sides[0].server;
        const std::vector<double>& floor = row == 0 ? sides[1].own : sides[1].server;
        const double ratio = Median(mine) / std::max(Median(floor), 0.01);
        bench::Print({.benchmark = std::string("Idle CPU, ") + what[row] + " (Wine, " + bench::Fixed(total, 0) +
                                   " s each side)",
                      .corvane = bench::Fixed(Median(mine), 2, " %"),
                      .floor = bench::Fixed(Median(floor), 2, " % (idle poller)"),
                      .ratio = bench::Fixed(ratio, 2, "x"),
                      .goal = "<= 1.2x",
                      .met = ratio <= kGoalRatio});
        bench::Note(std::string("Idle CPU of the ") + what[row] + " per " + std::to_string(options.seconds) +
                    " s round (median of " + std::to_string(options.rounds) + "): Corvane " + Spread(mine) +
                    ", idle poller " + Spread(floor));
    }
    return 0;
}
