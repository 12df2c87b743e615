// A logger that stops taking messages for a while, under Wine: how long Corvane is held by Esc typed
// while the logger is busy, and the longest a typed character waits while the logger watch ticks
// into the silence. Both are input as the listener feels it: a character posted to the field and
// timed until the field shows it (sent messages would be answered even in the middle of a wait).
// The goal is one bounded wait (half a second) for each.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window_ids.h"
#include "bench_program.h"
#include "corvane_app.h"
#include "logger_standin.h"
#include "report.h"
#include "standin_ids.h"
#include "test_paths.h"
#include "wait.h"
#include "window_lookup.h"

namespace {

namespace ids = standin_logger;
using Clock = std::chrono::steady_clock;

constexpr char kProgram[] = "busy_logger_bench";
constexpr DWORD kAnswerMs = 20000;
constexpr double kBoundMs = 500;
// Long enough for the logger to be deemed hung (about five seconds) in the second half of each round.
constexpr unsigned kStallMs = 9000;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Posts the characters to the field and waits until it shows `shown`: their handling, as typed.
double TypedMs(HWND field, std::initializer_list<wchar_t> keys, const std::wstring& shown) {
    const Clock::time_point start = Clock::now();
    for (wchar_t key : keys) PostMessageW(field, WM_CHAR, key, 1);
    while (e2e::ReadText(field) != shown && MsSince(start) < kAnswerMs) Sleep(1);
    return MsSince(start);
}

bool Answers(HWND window, DWORD ms) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, ms, &ignored) != 0;
}

void Fill(const e2e::CorvaneApp& corvane) {
    const std::pair<int, const wchar_t*> entry[] = {{corvane::ids::kEdCallHRD, L"DL1ABC"},
                                                    {corvane::ids::kEdNR1, L"599"},
                                                    {corvane::ids::kEdCallWKD, L"OK1XYZ"},
                                                    {corvane::ids::kEdNR2, L"012"}};
    for (const auto& [id, text] : entry) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(corvane.Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kAnswerMs,
                            &ignored);
    }
}

struct Round {
    double escMs = 0;         // Esc typed into a field until the field shows what was typed after it
    double longestGapMs = 0;  // the longest a character typed during the stall took to show
};

bool RunRound(const e2e::CorvaneApp& corvane, const e2e::LoggerStandIn& logger, Round& round) {
    HWND control = logger.TopWindow(ids::kControlClass);
    Fill(corvane);
    if (!e2e::WaitUntil([&] { return logger.TargetText(ids::kWorkedNumberId) == L"012"; })) {
        return bench::Fail(kProgram, "the entry did not reach the logger");
    }
    PostMessageW(control, ids::kStallMessage, kStallMs, 0);
    const Clock::time_point stalled = Clock::now();
    if (!e2e::WaitUntil([&] { return !Answers(control, 100); })) return bench::Fail(kProgram, "the logger did not stall");
    // Esc while the logger is busy, then a character: it shows once the Esc is done.
    HWND field = corvane.Control(corvane::ids::kEdNR2);
    round.escMs = TypedMs(field, {VK_ESCAPE, L'Q'}, L"Q");
    // For the rest of the stall a character and a backspace by turns, every 20 ms: each one's delay.
    for (int i = 0; MsSince(stalled) < kStallMs; ++i) {
        const bool add = i % 2 == 0;
        round.longestGapMs = std::max(round.longestGapMs, TypedMs(field, {add ? L'K' : L'\b'}, add ? L"QK" : L"Q"));
        Sleep(20);
    }
    if (!e2e::WaitUntil([&] { return Answers(control, 100); })) return bench::Fail(kProgram, "the logger did not wake");
    // The Esc reaches the logger once it answers.
    if (!e2e::WaitUntil([&] { return logger.TargetText(ids::kHeardCallsignId).empty() &&
                                     logger.TargetText(ids::kWorkedNumberId) == e2e::ReadText(field); })) {
        return bench::Fail(kProgram, "the Esc never reached the logger");
    }
    return true;
}

std::string Range(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return bench::Fixed(values.front(), 0) + "-" + bench::Fixed(values.back(), 0, " ms");
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    if (!bench::ReadCommandLine(kProgram, argc, argv,
                                {{"--corvane=", &e2e::Paths().corvane}, {"--logger=", &e2e::Paths().logger},
                                 {"--rounds=", &rounds}})) {
        return 2;
    }
    e2e::LoggerStandIn logger;
    e2e::CorvaneApp corvane;
    if (!bench::StartLogger(logger, kProgram)) return 1;
    if (!corvane.Start()) return bench::Fail(kProgram, corvane.Problem()), 1;
    std::vector<double> esc, gaps;
    for (int r = 0; r < rounds; ++r) {
        Round round;
        if (!RunRound(corvane, logger, round)) return 1;
        esc.push_back(round.escMs);
        gaps.push_back(round.longestGapMs);
    }
    const double worstEsc = *std::max_element(esc.begin(), esc.end());
    const double worstGap = *std::max_element(gaps.begin(), gaps.end());
    bench::Print({.benchmark = "Esc on a busy logger (worst of rounds)",
                  .corvane = bench::Fixed(worstEsc, 0, " ms"),
                  .floor = bench::Fixed(kBoundMs, 0, " ms (one bound)"),
                  .ratio = bench::Fixed(worstEsc / kBoundMs, 2, "x"),
                  .goal = "<= 1 bound and a little",
                  .met = worstEsc <= kBoundMs * 1.2});
    bench::Print({.benchmark = "Longest unanswered gap while the watch ticks into a busy logger",
                  .corvane = bench::Fixed(worstGap, 0, " ms"),
                  .floor = bench::Fixed(kBoundMs, 0, " ms (one bound)"),
                  .ratio = bench::Fixed(worstGap / kBoundMs, 2, "x"),
                  .goal = "<= 1 bound and a little",
                  .met = worstGap <= kBoundMs * 1.2});
    bench::Note("Busy logger, " + std::to_string(rounds) + " rounds of a " + std::to_string(kStallMs) +
                " ms stall: Esc " + Range(esc) + ", longest gap " + Range(gaps));
    return 0;
}
