// The entry in progress on disk, so that it outlives a crash: its encoding with a check, and two files
// written in turn, so that a write cut off at any point leaves the old state or the new one whole.
#include "app/entry_state_file.h"

#include <charconv>
#include <cstdio>

#include "app/utf8_text.h"

namespace corvane::app {

namespace {

constexpr std::string_view kFirstLine = "corvane entry 1\r\n";
constexpr std::string_view kOpen = "open\r\n";
constexpr std::string_view kClosed = "closed\r\n";
constexpr std::string_view kCheck = "check ";
// Four fields of an edit control's length, and then some: anything larger is no state of ours.
constexpr std::size_t kMaxStateBytes = 256 * 1024;

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string CheckLine(std::string_view body) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32(body)));
    return std::string(kCheck) + hex + "\r\n";
}

// Reads the decimal number up to `end` from the front of `rest` and moves past `end`.
template <typename Number>
std::optional<Number> TakeNumber(std::string_view& rest, char end) {
    const std::size_t at = rest.find(end);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    Number value{};
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + at, value);
    if (error != std::errc{} || stop != rest.data() + at) return std::nullopt;
    rest.remove_prefix(at + 1);
    return value;
}

bool TakeExact(std::string_view& rest, std::string_view expected) {
    if (rest.substr(0, expected.size()) != expected) return false;
    rest.remove_prefix(expected.size());
    return true;
}

std::u16string PathIn(std::u16string_view folder, std::u16string_view name) {
    return std::u16string(folder) + std::u16string(name);
}

}  // namespace

std::string EncodeEntryState(const EntryState& state) {
    std::string body(kFirstLine);
    body += std::to_string(state.sequence) + "\r\n";
    body += state.closedNormally ? kClosed : kOpen;
    // Each text with its length in bytes: a text may hold any character, line breaks too.
    for (const auto& text : state.texts) {
        const std::string bytes = ToUtf8(text);
        body += std::to_string(bytes.size()) + ":" + bytes + "\r\n";
    }
    return body + CheckLine(body);
}

std::optional<EntryState> DecodeEntryState(std::string_view bytes) {
    const std::size_t checkAt = bytes.rfind(kCheck);
    if (checkAt == std::string_view::npos) return std::nullopt;
    const std::string_view body = bytes.substr(0, checkAt);
    if (bytes.substr(checkAt) != CheckLine(body)) return std::nullopt;

    std::string_view rest = body;
    EntryState state;
    if (!TakeExact(rest, kFirstLine)) return std::nullopt;
    const auto sequence = TakeNumber<std::uint64_t>(rest, '\r');
    if (!sequence || !TakeExact(rest, "\n")) return std::nullopt;
    state.sequence = *sequence;
    if (TakeExact(rest, kClosed)) state.closedNormally = true;
    else if (!TakeExact(rest, kOpen)) return std::nullopt;
    for (auto& text : state.texts) {
        const auto length = TakeNumber<std::size_t>(rest, ':');
        if (!length || *length > rest.size()) return std::nullopt;
        const auto decoded = FromUtf8(rest.substr(0, *length));
        rest.remove_prefix(*length);
        if (!decoded || !TakeExact(rest, "\r\n")) return std::nullopt;
        text = *decoded;
    }
    if (!rest.empty()) return std::nullopt;
    return state;
}

platform::FileResult WriteEntryState(platform::FileStore& files, std::u16string_view folder, const EntryState& state) {
    return files.WriteWhole(PathIn(folder, kEntryStateNames[state.sequence % 2]), EncodeEntryState(state));
}

std::optional<EntryState> ReadEntryState(platform::FileStore& files, std::u16string_view folder) {
    std::optional<EntryState> newest;
    for (std::u16string_view name : kEntryStateNames) {
        const auto bytes = files.Read(PathIn(folder, name), kMaxStateBytes);
        const auto state = bytes ? DecodeEntryState(*bytes) : std::nullopt;
        if (state && (!newest || state->sequence > newest->sequence)) newest = state;
    }
    return newest;
}

}  // namespace corvane::app
