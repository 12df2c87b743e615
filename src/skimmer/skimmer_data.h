// What a chunk from CW Skimmer means: a greeting to log in to, a picked text, or nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvane::skimmer {

inline constexpr std::u16string_view kGreetingMarker = u"Welcome";
inline constexpr std::u16string_view kLoginLine = u"Q0QQ\r\n";
inline constexpr std::u16string_view kClickPrefix = u"TO ALL DE SKIMMER";

// One character per byte: 0 to 127 as they are, anything above as U+FFFD.
std::u16string ChunkText(std::span<const std::uint8_t> chunk);

struct SkimmerMessage {
    enum class Kind { Ignored, Greeting, Click };
    Kind kind = Kind::Ignored;
    std::u16string picked;  // Click: the text between the first two double quotes, as received
};

// A greeting anywhere wins over everything else in the chunk. A click must start the chunk, its
// prefix in any letter case, and quote at least one character; only its first quoted text counts.
SkimmerMessage ReadSkimmerMessage(std::u16string_view text);

}  // namespace corvane::skimmer
