// Decoder tick against pane size under Wine: one tick that shows a line of about 40 characters through
// the real RX pane (RxTextFlow over EditPane over a text view window), when the pane already holds
// 10 thousand characters and when it holds 2 million; then where a tick's time goes at each size.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "report.h"
#include "rx/rx_text_flow.h"
#include "rx/win32/edit_pane.h"
#include "sample_text.h"
#include "timed_pane.h"
#include "timing.h"
#include "ui/win32/fonts.h"
#include "ui/win32/text_view.h"

namespace {

constexpr std::size_t kSmallPane = 10'000;
constexpr std::size_t kLargePane = 2'000'000;
constexpr int kRounds = 7;
constexpr int kTicksPerRound = 100;  // each adds a line; the pane is filled afresh every round
constexpr double kGoalRatio = 1.5;
// The RX window's pane, as frm_rx_window makes it.
constexpr int kPaneWidth = 574, kPaneHeight = 142;
constexpr DWORD kPaneStyle = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL;
constexpr std::u16string_view kChunk = u"CQ TEST DE DL1ABC DL1ABC TEST 5NN 0T1\r\n";

// One RX window's worth: a frame, the text view in it, and the pane and flow over the view.
class PaneUnderTest {
public:
    PaneUnderTest(std::size_t characters, int y) : fill_(Wide(bench::PaneText(characters))) {
        frame_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, y, kPaneWidth, kPaneHeight, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        view_ = CreateWindowExW(0, corvane::ui::win32::kTextViewClass, L"", WS_CHILD | WS_VISIBLE | kPaneStyle, 0, 0,
                                kPaneWidth, kPaneHeight, frame_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(view_, WM_SETFONT, reinterpret_cast<WPARAM>(corvane::ui::win32::Tahoma(13)), FALSE);
        pane_.Attach(view_);
        Refill();
    }
    ~PaneUnderTest() { DestroyWindow(frame_); }

    // Back to the size under test, with the caret at the end as a tick leaves it; painted and settled.
    void Refill() {
        SendMessageW(view_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fill_.c_str()));
        pane_.SetCaret(pane_.WholeTextLength() - 1);
        Pump();
    }
    // The decoder tick's part that depends on the pane, as AppCore::CwTimerTimer runs it.
    void Tick(corvane::rx::RxPane& pane) {
        flow_.Collect(kChunk);
        flow_.CountDownOrShow(pane);
        pane.HideCaret();
    }
    void Tick() { Tick(pane_); }
    // The paint that the tick leaves for the message loop.
    void Paint() const { UpdateWindow(view_); }
    corvane::rx::RxPane& Pane() { return pane_; }
    std::size_t Length() { return pane_.WholeTextLength(); }

private:
    static std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }
    static void Pump() {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

    std::wstring fill_;
    HWND frame_ = nullptr;
    HWND view_ = nullptr;
    corvane::win32::EditPane pane_;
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
    const double ratio = best[1] / best[0];
    bench::Print({.benchmark = std::string("Decoder tick, 2M/10K-character pane, ") + what + " (Wine)",
                  .corvane = bench::Fixed(best[1] * 1e3, 3, " ms at 2M"),
                  .floor = bench::Fixed(best[0] * 1e3, 3, " ms at 10K"),
                  .ratio = bench::Fixed(ratio, 2, "x"),
                  .goal = "< 1.5x",
                  .met = ratio < kGoalRatio});
}

// Per call of the pane, and for the paint, in microseconds per tick.
void Breakdown(const char* size, PaneUnderTest& pane) {
    pane.Refill();
    bench::TimedPane timed(pane.Pane());
    double paintSeconds = 0;
    for (int i = 0; i < kTicksPerRound; ++i) {
        pane.Tick(timed);
        const auto start = std::chrono::steady_clock::now();
        pane.Paint();
        paintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::string line = std::string("Tick at ") + size + ", us per tick:";
    for (std::size_t kind = 0; kind < bench::TimedPane::kCallKinds; ++kind) {
        line += std::string(" ") + bench::TimedPane::kNames[kind] + " " +
                bench::Fixed(timed.Seconds()[kind] / kTicksPerRound * 1e6, 1);
    }
    line += ", repaint " + bench::Fixed(paintSeconds / kTicksPerRound * 1e6, 1);
    bench::Note(line);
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
    return 0;
}
