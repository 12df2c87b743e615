// Decoder tick against pane size under Wine: one tick that shows a line of about 40 characters through
// the real RX pane (RxTextFlow into the RX pane's document, shown by a text view window), when the
// pane already holds 10 thousand characters and when it holds 2 million; then where a tick's time goes
// at each size; then one chunk of half a million characters into the 2-million pane, and how long the
// message loop is deaf meanwhile.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "report.h"
#include "rx/pane_marks.h"
#include "rx/rx_document.h"
#include "rx/rx_text_flow.h"
#include "sample_text.h"
#include "timing.h"
#include "ui/theme_palette.h"
#include "ui/win32/fonts.h"
#include "ui/win32/text_view.h"

namespace {

constexpr std::size_t kSmallPane = 10'000;
constexpr std::size_t kLargePane = 2'000'000;
constexpr int kRounds = 7;
constexpr int kTicksPerRound = 100;  // each adds a line; the pane is filled afresh every round
constexpr double kGoalRatio = 1.5;
constexpr double kGoalTickAndRepaint = 2e-3;
// A decoder's whole text arriving in one tick.
constexpr std::size_t kBigChunk = 500'000;
constexpr int kBigChunkRounds = 3;
constexpr double kGoalBigChunk = 0.25, kGoalDeaf = 1.0;
// Marking the rows as they are painted, against painting them plain.
constexpr double kGoalMarkedRepaint = 1.1;
// The RX window's pane, as frm_rx_window makes it.
constexpr int kPaneWidth = 574, kPaneHeight = 142;
constexpr DWORD kPaneStyle = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL;
constexpr std::u16string_view kChunk = u"CQ TEST DE DL1ABC DL1ABC TEST 5NN 0T1\r\n";

// One RX window's worth: a frame, the pane's document, the text view over it with the pane's marks in
// the theme's colours, as the RX window gives them, and the flow.
class PaneUnderTest {
public:
    // Without `marked`, the pane is drawn plain, as before it had marks.
    PaneUnderTest(std::size_t characters, int y, bool marked = true) : fill_(bench::PaneText(characters)) {
        frame_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, y, kPaneWidth, kPaneHeight, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        corvane::ui::win32::TextViewArgs args{.document = pane_.Text(), .marks = marked ? &marks_ : nullptr};
        view_ = CreateWindowExW(0, corvane::ui::win32::kTextViewClass, L"", WS_CHILD | WS_VISIBLE | kPaneStyle, 0, 0,
                                kPaneWidth, kPaneHeight, frame_, nullptr, GetModuleHandleW(nullptr), &args);
        SendMessageW(view_, WM_SETFONT, reinterpret_cast<WPARAM>(corvane::ui::win32::Tahoma({13}, 96)), FALSE);
        Refill();
    }
    ~PaneUnderTest() { DestroyWindow(frame_); }

    // Back to the size under test, with the caret at the end as a tick leaves it; painted and settled.
    void Refill() {
        pane_.Clear();
        pane_.AddRxText(fill_);
        Pump();
    }
    // The decoder tick's part that depends on the pane, as RxTextFlow::DecoderTick runs it.
    void Tick() {
        flow_.Collect(kChunk);
        flow_.CountDownOrShow(pane_);
        pane_.Text().HideCaret();
    }
    void AddRxText(std::u16string_view chunk) { pane_.AddRxText(chunk); }
    HWND Frame() const { return frame_; }
    // The paint that the tick leaves for the message loop.
    void Paint() const { UpdateWindow(view_); }
    // Every row that shows painted again, as after a scroll by a page.
    void RepaintWhole() const {
        InvalidateRect(view_, nullptr, FALSE);
        UpdateWindow(view_);
    }
    corvane::rx::RxDocument& Pane() { return pane_; }
    std::size_t Length() const { return pane_.Text().Length(); }
    const std::u16string& Fill() const { return fill_; }

    static void Pump() {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

private:
    std::u16string fill_;
    corvane::rx::RxDocument pane_;  // before the window that shows it, which goes first
    corvane::rx::PaneMarks marks_{corvane::ui::FindTheme(corvane::ui::kCorvaneTheme)};
    HWND frame_ = nullptr;
    HWND view_ = nullptr;
    corvane::rx::RxTextFlow flow_;
};

void Compare(const char* what, PaneUnderTest& small, PaneUnderTest& large, bool paint) {
    auto tick = [paint](PaneUnderTest& pane) {
        return [&pane, paint](int) {
            pane.Tick();
            if (paint) pane.Paint();
        };
    };
    PaneUnderTest* panes[] = {&small, &large};
    const auto best = bench::BestOfAlternating({tick(small), tick(large)}, kRounds, kTicksPerRound,
                                               [&](std::size_t side) { panes[side]->Refill(); });
    bench::Row row = bench::RatioRow(std::string("Decoder tick, 2M/10K-character pane, ") + what + " (Wine)", best[1],
                                     " ms at 2M", best[0], " ms at 10K", 3, paint ? "< 1.5x, <= 2 ms" : "< 1.5x");
    row.met = best[1] / best[0] < kGoalRatio && (!paint || std::max(best[0], best[1]) <= kGoalTickAndRepaint);
    bench::Print(row);
}

// What the marks cost a paint: every row of the pane painted, marked against plain, on the same text;
// then the marked pane against itself, timed the same way, for the spread of two equal sides.
void MarkedRepaint(PaneUnderTest& marked, PaneUnderTest& plain) {
    const auto repaint = [](PaneUnderTest& pane) { return [&pane](int) { pane.RepaintWhole(); }; };
    const auto best = bench::BestOfAlternating({repaint(marked), repaint(plain)}, kRounds, kTicksPerRound);
    bench::Row row = bench::RatioRow("Whole RX pane repainted, 2M-character pane, marked against plain (Wine)", best[0],
                                     " ms marked", best[1], " ms plain", 3, "<= 1.1x");
    row.met = best[0] / best[1] <= kGoalMarkedRepaint;
    bench::Print(row);
    const auto same = bench::BestOfAlternating({repaint(marked), repaint(marked)}, kRounds, kTicksPerRound);
    bench::Row control = bench::RatioRow("Whole RX pane repainted, 2M-character pane, marked against itself (Wine)",
                                         same[0], " ms marked", same[1], " ms marked", 3, "- (control)");
    control.control = true;
    bench::Print(control);
}

// Per step of the tick, and for the paint, in microseconds per tick: the chunk into the pane's document
// alone (a document of the same size that no view shows), the chunk into the shown pane (the
// document and its view told of it), the caret hidden, and the repaint.
void Breakdown(const char* size, PaneUnderTest& pane) {
    pane.Refill();
    corvane::rx::RxDocument alone;
    alone.AddRxText(pane.Fill());
    corvane::rx::RxTextFlow aloneFlow;
    double seconds[4] = {};
    auto timed = [&](int step, auto&& body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        seconds[step] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    corvane::rx::RxTextFlow flow;
    for (int i = 0; i < kTicksPerRound; ++i) {
        timed(0, [&] {
            aloneFlow.Collect(kChunk);
            aloneFlow.CountDownOrShow(alone);
        });
        timed(1, [&] {
            flow.Collect(kChunk);
            flow.CountDownOrShow(pane.Pane());
        });
        timed(2, [&] { pane.Pane().Text().HideCaret(); });
        timed(3, [&] { pane.Paint(); });
    }
    const char* names[] = {"document alone", "document and view", "HideCaret", "repaint"};
    std::string line = std::string("Tick at ") + size + ", us per tick:";
    for (int step = 0; step < 4; ++step)
        line += std::string(step ? ", " : " ") + names[step] + " " + bench::Fixed(seconds[step] / kTicksPerRound * 1e6, 1);
    bench::Note(line);
}

// Another thread's messages to a window, one after another: the longest wait for an answer is how
// long the window's thread stopped answering.
class AnswerProbe {
public:
    explicit AnswerProbe(HWND window) : thread_([this, window] {
        while (!stop_) {
            const auto start = std::chrono::steady_clock::now();
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30'000, &result);
            longest_ = std::max(longest_.load(), Since(start));
            Sleep(1);
        }
        SetEvent(done_);
    }) {}
    ~AnswerProbe() { CloseHandle(done_); }
    // The window's thread keeps answering until the probe has stopped.
    double Stop() {
        stop_ = true;
        while (MsgWaitForMultipleObjects(1, &done_, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
            PaneUnderTest::Pump();
        thread_.join();
        return longest_;
    }

private:
    static double Since(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    HANDLE done_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> stop_{false};
    std::atomic<double> longest_{0};
    std::thread thread_;
};

// The chunk and the paint it leaves, as the message loop would run them, against the goals.
void BigChunk(PaneUnderTest& large) {
    const std::u16string chunk = bench::DecodedText(kBigChunk);
    std::vector<double> added, deaf;
    for (int round = 0; round < kBigChunkRounds; ++round) {
        large.Refill();
        AnswerProbe probe(large.Frame());
        Sleep(20);  // the probe under way
        const auto start = std::chrono::steady_clock::now();
        large.AddRxText(chunk);
        added.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        large.Paint();
        deaf.push_back(probe.Stop());
    }
    const double best = *std::min_element(added.begin(), added.end());
    const double worst = *std::max_element(added.begin(), added.end());
    const double deafest = *std::max_element(deaf.begin(), deaf.end());
    const struct {
        const char* benchmark;
        double seconds;
        const char* goal;
        double goalSeconds;
    } rows[] = {
        {"AddRxText, 0.5M-character chunk into a 2M-character pane (Wine)", best, "<= 250 ms", kGoalBigChunk},
        {"Message loop's longest answer during that chunk and its paint (Wine)", deafest, "<= 1 s", kGoalDeaf},
    };
    for (const auto& row : rows) {
        bench::Print({.benchmark = row.benchmark,
                      .corvane = bench::Fixed(row.seconds * 1e3, 1, " ms"),
                      .floor = "-",
                      .ratio = "-",
                      .goal = row.goal,
                      .met = row.seconds <= row.goalSeconds});
    }
    std::string line = "0.5M-character chunk (" + std::to_string(chunk.size()) + " units), ms per round, added:";
    for (const double seconds : added) line += " " + bench::Fixed(seconds * 1e3, 1);
    line += "; longest answer:";
    for (const double seconds : deaf) line += " " + bench::Fixed(seconds * 1e3, 1);
    bench::Note(line + " (best " + bench::Fixed(best * 1e3, 1) + ", worst " + bench::Fixed(worst * 1e3, 1) + ")");
}

}  // namespace

int main() {
    corvane::ui::win32::RegisterTextViewClass();
    PaneUnderTest small(kSmallPane, 0);
    PaneUnderTest large(kLargePane, kPaneHeight + 10);
    bench::Note("Panes hold " + std::to_string(small.Length()) + " and " + std::to_string(large.Length()) +
                " characters before each round of " + std::to_string(kTicksPerRound) + " ticks");
    Compare("tick", small, large, false);
    Compare("tick and its repaint", small, large, true);
    Breakdown("10K", small);
    Breakdown("2M", large);
    {
        PaneUnderTest plain(kLargePane, 2 * (kPaneHeight + 10), false);
        MarkedRepaint(large, plain);
    }
    BigChunk(large);
    return 0;
}
