// Native throughput of the two byte-eating paths, AddRxText and the telnet protocol, in MB/s next to a
// plain copy of the same bytes in the same pieces.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "report.h"
#include "rx/rx_document.h"
#include "sample_text.h"
#include "skimmer/telnet_protocol.h"
#include "timing.h"

namespace {

constexpr std::size_t kTextBytes = 1 << 20;
// A decoder chunk as the tick hands it over after a hold-off, and a socket read.
constexpr std::size_t kChunkBytes = 4096;
constexpr int kRounds = 7;
constexpr int kRunsPerRound = 20;
constexpr double kGoalShare = 1.0 / 20;

template <typename Unit>
std::vector<std::span<const Unit>> Pieces(const std::vector<Unit>& all, std::size_t unitsEach) {
    std::vector<std::span<const Unit>> pieces;
    for (std::size_t at = 0; at < all.size(); at += unitsEach) {
        pieces.emplace_back(all.data() + at, std::min(unitsEach, all.size() - at));
    }
    return pieces;
}

// The floor: the same pieces copied one after another into one buffer.
template <typename Unit>
bench::Run CopyOf(const std::vector<std::span<const Unit>>& pieces, std::vector<Unit>& into) {
    return [&pieces, &into](int) {
        Unit* at = into.data();
        for (const auto piece : pieces) {
            std::memcpy(at, piece.data(), piece.size_bytes());
            at += piece.size();
        }
        bench::Touch(into.data());
    };
}

void Report(const std::string& name, double seconds, double floorSeconds) {
    const double megabytes = static_cast<double>(kTextBytes) / 1e6;
    const double share = floorSeconds / seconds;
    bench::Print({.benchmark = name,
                  .corvane = bench::Fixed(megabytes / seconds, 0, " MB/s"),
                  .floor = bench::Fixed(megabytes / floorSeconds, 0, " MB/s (memcpy)"),
                  .ratio = "1/" + bench::Fixed(1 / share, 1),
                  .goal = ">= 1/20 of floor",
                  .met = share >= kGoalShare});
}

void AddRxTextThroughput() {
    const std::u16string text = bench::DecodedText(kTextBytes / sizeof(char16_t));
    const std::vector<char16_t> units(text.begin(), text.end());
    const auto chunks = Pieces(units, kChunkBytes / sizeof(char16_t));
    std::vector<char16_t> copy(units.size());
    // The RX pane's own document, with no view to tell.
    corvane::rx::RxDocument pane;
    const bench::Run flow = [&](int) {
        // Emptied each time, as "Clear Rx" leaves it, so every run lays the same lines.
        pane.Clear();
        for (const auto chunk : chunks) pane.AddRxText(std::u16string_view(chunk.data(), chunk.size()));
        bench::Touch(&pane);
    };
    const auto best = bench::BestOfAlternating({flow, CopyOf(chunks, copy)}, kRounds, kRunsPerRound);
    Report("AddRxText, 4 KB chunks (native)", best[0], best[1]);
}

void TelnetThroughput() {
    const std::vector<std::uint8_t> stream = bench::TelnetStream(kTextBytes);
    const auto reads = Pieces(stream, kChunkBytes);
    std::vector<std::uint8_t> copy(stream.size());
    std::size_t delivered = 0;
    const bench::Run protocol = [&](int) {
        corvane::skimmer::TelnetProtocol telnet;
        delivered = 0;
        for (const auto read : reads) {
            for (const auto& event : telnet.Feed(read)) delivered += event.bytes.size();
        }
        bench::Touch(&delivered);
    };
    const auto best = bench::BestOfAlternating({protocol, CopyOf(reads, copy)}, kRounds, kRunsPerRound);
    Report("Telnet protocol, 4 KB reads (native)", best[0], best[1]);
}

}  // namespace

int main() {
    AddRxTextThroughput();
    TelnetThroughput();
    return 0;
}
