// AddRxText into the pane's document, chunk after chunk: lines without line breaks, wraps only at a
// space past 60 characters that is itself dropped, earlier lines untouched and untold, growth within
// the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/fake_text_view.h"
#include "fakes/rx_document_lines.h"
#include "fakes_stop_the_run.h"
#include "fuzz_input.h"
#include "rx/rx_document.h"

namespace corvane::fuzz {
namespace {

constexpr char16_t kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13, kSpace = 32;
constexpr std::size_t kWrapAfter = 60;

bool IsBreak(char16_t c) { return c == kCarriageReturn || c == kLineFeed; }
bool IsDropped(char16_t c) { return c < kSpace && !IsBreak(c) && c != kBackspace; }

std::size_t Characters(const std::vector<std::u16string>& lines, std::size_t from) {
    std::size_t total = 0;
    for (std::size_t i = from; i < lines.size(); ++i) total += lines[i].size();
    return total;
}

// Without backspaces the chunk can be read back out of the lines it made: the text of the line
// it continued plus the chunk is every line in turn, each followed by one space that wrapped it
// or by a run of line-break characters, with the dropped control characters anywhere between.
void CheckReadBack(const std::vector<std::u16string>& lines, std::size_t first, std::u16string_view continued,
                   std::u16string_view chunk, bool afterBreak) {
    const std::u16string stream = std::u16string(continued) + std::u16string(chunk);
    std::size_t pos = 0;
    const auto skipDropped = [&] {
        while (pos < stream.size() && IsDropped(stream[pos])) ++pos;
    };
    if (afterBreak) {
        // A break just ended the line before, so the continued line is empty and the chunk's
        // leading line breaks belong to that break.
        FUZZ_CHECK(continued.empty());
        while (pos < stream.size() && IsBreak(stream[pos])) ++pos;
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        for (const char16_t c : lines[i]) {
            skipDropped();
            FUZZ_CHECK(pos < stream.size() && stream[pos] == c);
            ++pos;
        }
        skipDropped();
        if (i + 1 == lines.size()) break;
        FUZZ_CHECK(pos < stream.size());
        if (stream[pos] == kSpace) {
            FUZZ_CHECK(lines[i].size() > kWrapAfter);
            ++pos;
            continue;
        }
        FUZZ_CHECK(IsBreak(stream[pos]));
        while (pos < stream.size() && IsBreak(stream[pos])) ++pos;
    }
    FUZZ_CHECK(pos == stream.size());
}

// `afterBreak`: the last character of the chunks so far was a line break, as the fuzzer reckons it.
void AddAndCheck(rx::RxDocument& pane, fakes::FakeTextView& view, std::u16string_view chunk, bool& afterBreak) {
    const std::vector<std::u16string> before = fakes::LinesOf(pane);
    const std::size_t rowsBefore = pane.Text().Rows().RowCount();
    const ui::TextSpan selectionBefore = pane.Text().Selection();
    const bool afterBreakBefore = before.empty() ? false : afterBreak;
    view.told.clear();

    pane.AddRxText(chunk);

    const std::vector<std::u16string> lines = fakes::LinesOf(pane);
    if (chunk.empty()) {
        FUZZ_CHECK(lines == before && pane.Text().Selection() == selectionBefore && view.told.empty());
        return;
    }
    afterBreak = IsBreak(chunk.back());
    // Told once, and only of the rows from the line under assembly on, however long the pane is.
    const std::size_t first = before.empty() ? 0 : before.size() - 1;
    FUZZ_CHECK(view.told.size() == 1 && view.told[0].rows && view.told[0].rows->first == first);
    const ui::TextRows::Change& told = *view.told[0].rows;
    const std::size_t rowsAfter = pane.Text().Rows().RowCount();
    FUZZ_CHECK(told.first + told.newRows <= rowsAfter && told.newRows - told.oldRows == rowsAfter - rowsBefore);
    FUZZ_CHECK(std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(first), lines.begin()));

    FUZZ_CHECK(lines.size() > first);
    for (const auto& line : lines) {
        FUZZ_CHECK(line.find_first_of(u"\r\n") == std::u16string::npos);
        // A space is only kept while the line is short, so none sits past the wrap length.
        FUZZ_CHECK(line.find(kSpace, kWrapAfter + 1) == std::u16string::npos);
    }
    FUZZ_CHECK(!pane.Text().HasSelection() && pane.Text().Caret() + 1 == pane.Text().Length());

    const std::u16string continued = before.empty() ? u"" : before.back();
    const auto shown = std::count_if(chunk.begin(), chunk.end(), [](char16_t c) { return c >= kSpace; });
    const auto breaks = std::count_if(chunk.begin(), chunk.end(), [](char16_t c) { return IsBreak(c) || c == kSpace; });
    FUZZ_CHECK(Characters(lines, first) <= continued.size() + static_cast<std::size_t>(shown));
    FUZZ_CHECK(lines.size() - first - 1 <= static_cast<std::size_t>(breaks));

    if (chunk.find(kBackspace) == std::u16string_view::npos) {
        CheckReadBack(lines, first, continued, chunk, afterBreakBefore);
    }
}

}  // namespace
}  // namespace corvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    const Feeds feeds = CutIntoFeeds(input, size);
    corvane::rx::RxDocument pane;
    corvane::fakes::FakeTextView view(pane.Text());
    bool afterBreak = false;
    for (const auto feed : feeds.each) AddAndCheck(pane, view, TextOf(feed), afterBreak);
    return 0;
}
