// CW Skimmer's data read as lines under any cutting of the stream, held against a reference model
// that looks at the whole stream at once: which lines greet, which click, and in which read each counts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "skimmer/skimmer_data.h"

namespace corvane::fuzz {
namespace {

using skimmer::SkimmerLineReader;
using skimmer::SkimmerNews;

constexpr char kPrefix[] = "TO ALL DE SKIMMER";
constexpr std::string_view kMarker = "Welcome";

bool IsLineEnd(std::uint8_t byte) { return byte == 13 || byte == 10; }

bool HasMarker(std::span<const std::uint8_t> text) {
    if (text.size() < kMarker.size()) return false;
    for (std::size_t at = 0; at + kMarker.size() <= text.size(); ++at) {
        std::size_t same = 0;
        while (same < kMarker.size() && text[at + same] == static_cast<std::uint8_t>(kMarker[same])) ++same;
        if (same == kMarker.size()) return true;
    }
    return false;
}

// A click walked byte by byte: the prefix, each capital also matched by its small letter; anything
// up to a quote; then one or more bytes up to the next quote.
std::optional<std::u16string> ClickOf(std::span<const std::uint8_t> line) {
    const std::string_view prefix(kPrefix);
    if (line.size() < prefix.size()) return std::nullopt;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto wanted = static_cast<std::uint8_t>(prefix[i]);
        const bool capital = wanted >= 'A' && wanted <= 'Z';
        if (line[i] != wanted && !(capital && line[i] == wanted + 32)) return std::nullopt;
    }
    bool inside = false;
    std::u16string picked;
    for (const std::uint8_t byte : line.subspan(prefix.size())) {
        if (!inside) {
            inside = byte == '"';
        } else if (byte == '"') {
            return picked.empty() ? std::nullopt : std::optional(picked);
        } else {
            picked += byte > 127 ? char16_t{0xFFFD} : char16_t{byte};
        }
    }
    return std::nullopt;
}

// What each read is expected to bring: a line counts at the first point where what has arrived of
// it (no more than `limit` bytes) greets or clicks, such points being the end of every read and the
// line's own end. CR, LF and CR NUL end a line.
std::vector<SkimmerNews> Expected(std::span<const std::uint8_t> stream, const std::vector<std::size_t>& readEnds,
                                  std::size_t limit) {
    std::vector<SkimmerNews> expected(readEnds.size());
    const auto readHolding = [&](std::size_t position) {
        return static_cast<std::size_t>(std::upper_bound(readEnds.begin(), readEnds.end(), position) - readEnds.begin());
    };
    for (std::size_t start = 0;;) {
        std::size_t end = start;
        while (end < stream.size() && !IsLineEnd(stream[end])) ++end;
        bool greeted = false, clicked = false;
        const auto judge = [&](std::size_t arrived, std::size_t read) {
            if (arrived - start > limit) return;
            const auto text = stream.subspan(start, arrived - start);
            if (!greeted && HasMarker(text)) {
                greeted = true;
                expected[read].logins = std::min(expected[read].logins + 1, skimmer::kMostLoginsOwed);
            }
            if (greeted || clicked) return;
            if (auto click = ClickOf(text)) {
                clicked = true;
                expected[read].click = click;
            }
        };
        for (std::size_t read = 0; read < readEnds.size(); ++read) {
            if (readEnds[read] >= start && readEnds[read] <= end) judge(readEnds[read], read);
        }
        if (end == stream.size()) break;
        judge(end, readHolding(end));
        start = end + 1;
        // A NUL right after a CR is the rest of that line end, as a telnet server sends a bare CR.
        if (stream[end] == 13 && start < stream.size() && stream[start] == 0) ++start;
    }
    return expected;
}

void CheckNews(const SkimmerNews& news, const SkimmerNews& expected, std::size_t limit) {
    FUZZ_CHECK(news.logins == expected.logins);
    FUZZ_CHECK(news.click == expected.click);
    if (news.click) {
        FUZZ_CHECK(!news.click->empty() && news.click->size() <= limit);
        FUZZ_CHECK(news.click->find_first_of(u"\"\r\n") == std::u16string::npos);
    }
}

void CheckReads(const Feeds& feeds, std::size_t limit) {
    std::vector<std::size_t> readEnds;
    std::size_t position = 0;
    for (const auto& feed : feeds.each) readEnds.push_back(position += feed.size());
    const auto expected = Expected(feeds.payload, readEnds, limit);

    // Taken after every read, and taken once at the end as when the popup was open all along.
    SkimmerLineReader eachRead(limit), allReads(limit);
    SkimmerNews merged;
    for (std::size_t read = 0; read < feeds.each.size(); ++read) {
        eachRead.Read(feeds.each[read]);
        FUZZ_CHECK(eachRead.HasNews() == (expected[read].logins > 0 || expected[read].click.has_value()));
        CheckNews(eachRead.TakeNews(), expected[read], limit);
        FUZZ_CHECK(!eachRead.HasNews());
        allReads.Read(feeds.each[read]);
        merged.logins = std::min(merged.logins + expected[read].logins, skimmer::kMostLoginsOwed);
        if (expected[read].click) merged.click = expected[read].click;
    }
    CheckNews(allReads.TakeNews(), merged, limit);
}

}  // namespace
}  // namespace corvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    const Feeds feeds = CutIntoFeeds(input, size);
    CheckReads(feeds, corvane::skimmer::kLineLimit);
    // A limit that short inputs reach: from the prefix's length to a short spot line's.
    CheckReads(feeds, size == 0 ? 17 : 17 + input[0] / 8);
    return 0;
}
