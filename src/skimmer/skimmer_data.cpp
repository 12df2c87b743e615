// What a chunk from CW Skimmer means: a greeting to log in to, a picked text, or nothing.
#include "skimmer/skimmer_data.h"

#include <algorithm>

namespace corvane::skimmer {
namespace {

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c; }

bool StartsWithPrefix(std::u16string_view text) {
    const auto start = text.substr(0, kClickPrefix.size());
    return start.size() == kClickPrefix.size() &&
           std::equal(start.begin(), start.end(), kClickPrefix.begin(),
                      [](char16_t c, char16_t p) { return AsciiUpper(c) == p; });
}

}  // namespace

std::u16string ChunkText(std::span<const std::uint8_t> chunk) {
    std::u16string text;
    text.reserve(chunk.size());
    for (const std::uint8_t byte : chunk) text.push_back(byte < 128 ? char16_t{byte} : u'\xFFFD');
    return text;
}

SkimmerMessage ReadSkimmerMessage(std::u16string_view text) {
    using Kind = SkimmerMessage::Kind;
    if (text.find(kGreetingMarker) != std::u16string_view::npos) return {Kind::Greeting, {}};
    if (!StartsWithPrefix(text)) return {};
    const auto open = text.find(u'"');
    if (open == std::u16string_view::npos) return {};
    const auto close = text.find(u'"', open + 1);
    if (close == std::u16string_view::npos || close == open + 1) return {};
    return {Kind::Click, std::u16string(text.substr(open + 1, close - open - 1))};
}

}  // namespace corvane::skimmer
