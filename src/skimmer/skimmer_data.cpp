// CW Skimmer's data read as a stream of lines: greetings to log in to and clicks to pop up.
#include "skimmer/skimmer_data.h"

#include <algorithm>
#include <utility>

#include "text/ascii.h"

namespace corvane::skimmer {
namespace {

// The line so far is the prefix, or as much of it as has arrived.
bool MayStartWithPrefix(std::u16string_view line) {
    const auto start = line.substr(0, kClickPrefix.size());
    return std::equal(start.begin(), start.end(), kClickPrefix.begin(),
                      [](char16_t c, char16_t p) { return ascii::ToUpper(c) == p; });
}

bool StartsWithPrefix(std::u16string_view line) {
    return line.size() >= kClickPrefix.size() && MayStartWithPrefix(line);
}

std::optional<std::u16string> PickedText(std::u16string_view line) {
    if (!StartsWithPrefix(line)) return std::nullopt;
    const auto open = line.find(u'"');
    if (open == std::u16string_view::npos) return std::nullopt;
    const auto close = line.find(u'"', open + 1);
    if (close == std::u16string_view::npos || close == open + 1) return std::nullopt;
    return std::u16string(line.substr(open + 1, close - open - 1));
}

bool IsLineEnd(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

}  // namespace

void SkimmerLineReader::Read(std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        // A telnet server sends a bare CR as CR NUL: the NUL is the rest of the line end.
        if (std::exchange(afterCr_, false) && data.front() == 0) {
            data = data.subspan(1);
            continue;
        }
        const auto end = std::find_if(data.begin(), data.end(), IsLineEnd);
        const auto length = static_cast<std::size_t>(end - data.begin());
        Append(data.first(length));
        if (end == data.end()) break;
        EndLine();
        afterCr_ = *end == '\r';
        data = data.subspan(length + 1);
    }
    Judge();
}

SkimmerNews SkimmerLineReader::TakeNews() { return std::exchange(news_, {}); }

void SkimmerLineReader::EndLineAtLogin() {
    // A line that may still become a click is one whose rest is on its way.
    if (!dropping_ && MayStartWithPrefix(line_)) return;
    EndLine();
}

void SkimmerLineReader::Append(std::span<const std::uint8_t> piece) {
    if (dropping_) return;
    if (piece.size() > limit_ - line_.size()) {
        line_.clear();
        dropping_ = true;
        return;
    }
    for (const std::uint8_t byte : piece) line_.push_back(byte < 128 ? char16_t{byte} : u'\xFFFD');
}

void SkimmerLineReader::Judge() {
    if (dropping_) return;
    if (!greeted_ && line_.find(kGreetingMarker) != std::u16string::npos) {
        greeted_ = true;
        news_.logins = std::min(news_.logins + 1, kMostLoginsOwed);
    }
    if (greeted_ || clicked_) return;
    if (auto picked = PickedText(line_)) {
        clicked_ = true;
        news_.click = std::move(picked);
    }
}

void SkimmerLineReader::EndLine() {
    Judge();
    line_.clear();
    dropping_ = greeted_ = clicked_ = false;
}

}  // namespace corvane::skimmer
