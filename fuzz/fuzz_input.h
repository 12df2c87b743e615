// What every fuzz target shares: a broken invariant stops the run, and an input cut into feeds at points it names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace corvane::fuzz {

[[noreturn]] inline void Broken(const char* invariant, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, invariant);
    std::abort();
}

// A macro rather than a function: clang 14 has no std::source_location to name the line.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::corvane::fuzz::Broken(#condition, __FILE__, __LINE__))

// The input's first byte, modulo 8, is how many cuts it asks for; that many bytes follow, each the
// length of one feed; what remains is the last feed. A seed that starts with "0" is one feed.
struct Feeds {
    std::span<const std::uint8_t> payload;      // every feed, in order, as one span
    std::vector<std::span<const std::uint8_t>> each;
};

inline Feeds CutIntoFeeds(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    if (input.empty()) return {input, {input}};
    const std::size_t cuts = std::min<std::size_t>(input[0] % 8, input.size() - 1);
    const auto lengths = input.subspan(1, cuts);
    Feeds feeds{input.subspan(1 + cuts), {}};
    auto rest = feeds.payload;
    for (const std::uint8_t length : lengths) {
        const std::size_t taken = std::min<std::size_t>(length, rest.size());
        feeds.each.push_back(rest.first(taken));
        rest = rest.subspan(taken);
    }
    feeds.each.push_back(rest);
    return feeds;
}

// Decoded text as one code unit per byte, the top of the byte range standing for code units a
// byte cannot reach, so that text beyond Latin-1 and lone surrogates turn up too.
inline char16_t CodeUnit(std::uint8_t byte) {
    constexpr char16_t kHigh[] = {0x0100, 0x0428, 0x017F, 0x212A, 0xFF21, 0xD800, 0xDFFF, 0xFFFD, 0xFFFF};
    constexpr std::size_t kFirstHigh = 256 - std::size(kHigh);
    return byte < kFirstHigh ? char16_t{byte} : kHigh[byte - kFirstHigh];
}

inline std::u16string TextOf(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const std::uint8_t byte : bytes) text.push_back(CodeUnit(byte));
    return text;
}

}  // namespace corvane::fuzz
