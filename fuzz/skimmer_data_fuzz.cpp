// The skimmer data event's reading of a chunk: text of one unit per byte, and a message that is
// exactly a greeting, a click with a well-formed pick, or nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "skimmer/skimmer_data.h"

namespace corvane::fuzz {
namespace {

using skimmer::kClickPrefix;
using skimmer::kGreetingMarker;
using skimmer::SkimmerMessage;

void CheckChunkText(std::span<const std::uint8_t> chunk, std::u16string_view text) {
    FUZZ_CHECK(text.size() == chunk.size());
    for (std::size_t i = 0; i < chunk.size(); ++i) {
        FUZZ_CHECK(chunk[i] < 128 ? text[i] == chunk[i] : text[i] == u'\xFFFD');
    }
}

// The prefix in any ASCII letter case, and only that: no other letter folds onto it.
bool StartsWithClickPrefix(std::u16string_view text) {
    if (text.size() < kClickPrefix.size()) return false;
    for (std::size_t i = 0; i < kClickPrefix.size(); ++i) {
        const char16_t p = kClickPrefix[i];
        const bool letter = p >= u'A' && p <= u'Z';
        if (text[i] != p && !(letter && text[i] == p + (u'a' - u'A'))) return false;
    }
    return true;
}

void CheckMessage(std::u16string_view text) {
    const SkimmerMessage message = skimmer::ReadSkimmerMessage(text);
    const bool greeting = text.find(kGreetingMarker) != std::u16string_view::npos;
    FUZZ_CHECK((message.kind == SkimmerMessage::Kind::Greeting) == greeting);
    if (message.kind != SkimmerMessage::Kind::Click) {
        FUZZ_CHECK(message.picked.empty());
    }
    if (greeting || !StartsWithClickPrefix(text)) {
        FUZZ_CHECK(message.kind != SkimmerMessage::Kind::Click);
        return;
    }
    // A click: the pick is what lies between the first two quotes, and an empty pick is no click.
    const auto open = text.find(u'"');
    const auto close = open == std::u16string_view::npos ? open : text.find(u'"', open + 1);
    const bool quoted = close != std::u16string_view::npos && close > open + 1;
    FUZZ_CHECK((message.kind == SkimmerMessage::Kind::Click) == quoted);
    if (!quoted) return;
    FUZZ_CHECK(message.picked == text.substr(open + 1, close - open - 1));
    FUZZ_CHECK(!message.picked.empty() && message.picked.find(u'"') == std::u16string::npos);
}

}  // namespace
}  // namespace corvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    const std::span<const std::uint8_t> chunk(input, size);
    // As the link reads it: bytes above 127 are no letters.
    const std::u16string text = corvane::skimmer::ChunkText(chunk);
    CheckChunkText(chunk, text);
    CheckMessage(text);
    // And as any text, so that letters beyond ASCII meet the prefix's letter-case rule.
    CheckMessage(TextOf(chunk));
    return 0;
}
