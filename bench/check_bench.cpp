// What the marked words and the check cost the listener's thread: every row of a 0.5M-character text
// marked, and each keystroke's lookup of both lists over 50,000 calls through the check window's logic
// (the window itself is timed under Wine by win32/check_window_bench.cpp).
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "check/call_index.h"
#include "check/check_file.h"
#include "check_typing.h"
#include "report.h"
#include "rx/word_marks.h"
#include "sample_text.h"
#include "timing.h"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kChunkUnits = 500'000;
// A 0.5M-character chunk may take 250 ms in the pane; marking its words may take a tenth of that.
constexpr double kChunkBudgetMs = 250;
// 250 / 10 = 25 ms, the figure MarkingBench compares its unrounded time with.
constexpr double kMarkGoalMs = kChunkBudgetMs / 10;
constexpr double kKeystrokeGoalMs = 5;
// CHECK_BENCH_UNDER_WINE needs a value, 0 for a native build: it is read as an expression, so an
// empty definition would not compile.
const char* const kWhere = CHECK_BENCH_UNDER_WINE ? "(Wine)" : "(native)";

std::string Named(const std::string& what) { return what + " " + kWhere; }
void NoteOf(const std::string& text) { bench::Note(std::string(kWhere) + " " + text); }

// The rows are views into `text`, which must outlive them. A closing break adds no empty row:
// "A\r\nB\r\n" gives A and B, while a break at the start of a line gives an empty row.
std::vector<std::u16string_view> RowsOf(std::u16string_view text) {
    std::vector<std::u16string_view> rows;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find(u"\r\n", begin);
        if (end == std::u16string_view::npos) end = text.size();
        rows.push_back(text.substr(begin, end - begin));
        // After a last row without a break this lands two past the end, which still ends the loop.
        begin = end + 2;
    }
    return rows;
}

void MarkingBench() {
    const std::u16string pane = bench::PaneText(kChunkUnits);
    const std::vector<std::u16string_view> rows = RowsOf(pane);
    std::vector<rx::WordMark> marks;
    std::size_t marked = 0;
    // With a single side there is nothing to alternate: the result is the mean pass of the best of
    // 7 rounds, 5 passes each, in seconds.
    const auto best = bench::BestOfAlternating({[&](int) {
                                                   // Reset on each pass, so the count noted below is
                                                   // that of one pass and not of all 35.
                                                   marked = 0;
                                                   for (const std::u16string_view row : rows) {
                                                       rx::MarksOfRow(row, marks);
                                                       marked += marks.size();
                                                   }
                                                   bench::Touch(&marked);
                                               }},
                                               7, 5);
    const double markMs = best[0] * 1e3;
    bench::Print({.benchmark = Named("Marking every row of a 0.5M-character text"),
                  .corvane = bench::Fixed(markMs, 1, " ms"),
                  .floor = bench::Fixed(kChunkBudgetMs, 0, " ms (the chunk's budget)"),
                  .ratio = "1/" + bench::Fixed(kChunkBudgetMs / markMs, 0),
                  .goal = "<= 1/10 of the budget",
                  .met = markMs <= kMarkGoalMs});
    // Milliseconds to microseconds, shared out per row, times 12: 10 ms over 12,000 rows would
    // give 10.0 us.
    NoteOf("Marking: " + std::to_string(rows.size()) + " rows, " + std::to_string(marked) +
           " marks; the 12 rows of a screen cost " +
           bench::Fixed(markMs * 1e3 * 12 / static_cast<double>(rows.size()), 1) + " us");
}

// Does next to nothing with what it is shown, so the keystroke times hold the lookup and not any
// drawing.
class NoView : public check::CheckWindowView {
public:
    void ShowCalls(check::CheckList, std::span<const std::u16string> calls) override { rows += calls.size(); }
    void ShowStatus(std::u16string_view) override {}
    void ReturnFocus() override {}
    std::size_t rows = 0;
};

void LookupBench() {
    const std::string file = bench::MasterScp(50'000);
    // Started once the file's text is made, so only parsing and indexing count; this is a single
    // run, not a best of several.
    const auto start = Clock::now();
    const check::CheckFileCalls parsed = check::ParseCheckFile(file);
    const check::CallIndex index(parsed.calls);
    const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    bench::Touch(&index);
    NoView view;
    // Every 500th of 50,000 calls is about 100, doubled by the changed last letters. TypeCalls
    // loads the file through its own loader, not through `index`.
    const bench::Keystrokes keys = bench::TypeCalls(file, 500, view);
    bench::Print({.benchmark = Named("Check lookup per keystroke, both lists, 50,000 calls"),
                  .corvane = bench::Fixed(keys.slowestMs, 3, " ms slowest"),
                  .floor = bench::Fixed(keys.meanMs, 3, " ms mean"),
                  .ratio = "-",
                  .goal = "<= 5 ms",
                  .met = keys.slowestMs <= kKeystrokeGoalMs});
    NoteOf("Check: " + std::to_string(keys.count) + " typed texts, the slowest \"" +
                std::string(keys.slowest.begin(), keys.slowest.end()) + "\"; reading and indexing the " +
                std::to_string(file.size() / 1024) + " KiB file, off the GUI thread: " + bench::Fixed(loadMs, 1) + " ms");
    // A step of 2000 over 200,000 calls again picks about 100, so the typing stays comparable
    // while the list grows fourfold.
    const bench::Keystrokes most = bench::TypeCalls(bench::MasterScp(check::kMostCalls), 2000, view);
    NoteOf("Check at the bound of 200,000 calls: slowest keystroke " + bench::Fixed(most.slowestMs, 3) +
                " ms, mean " + bench::Fixed(most.meanMs, 3) + " ms");
}

}  // namespace

int main() {
    MarkingBench();
    LookupBench();
    return 0;
}
