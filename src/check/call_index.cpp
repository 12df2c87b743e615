// The check file's calls held for lookups while the listener types: the calls that contain the typed
// text, best first, and the calls one character off it.
#include "check/call_index.h"

#include <algorithm>
#include <array>
#include <bit>

#include "entry/word_kind.h"
#include "text/ascii.h"

namespace corvane::check {

namespace {

using entry::kLongestCall;

// Stands for a typed character that no call holds.
constexpr char kNoCallCharacter = '?';

std::uint64_t BitOf(char c) {
    if (c >= 'A' && c <= 'Z') return std::uint64_t{1} << (c - 'A');
    if (c >= '0' && c <= '9') return std::uint64_t{1} << (26 + c - '0');
    return std::uint64_t{1} << (c == '/' ? 36 : 37);
}

std::uint64_t MaskOf(std::string_view text) {
    std::uint64_t mask = 0;
    for (const char c : text) mask |= BitOf(c);
    return mask;
}

std::string CallCharacters(std::u16string_view typed) {
    std::string text(typed.size(), kNoCallCharacter);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char16_t c = ascii::ToUpper(typed[i]);
        if (ascii::IsUpper(c) || ascii::IsDigit(c) || c == u'/') text[i] = static_cast<char>(c);
    }
    return text;
}

// Of the same length, differing in exactly one place.
bool OneChanged(std::string_view a, std::string_view b) {
    std::size_t differences = 0;
    for (std::size_t i = 0; i < a.size() && differences < 2; ++i) differences += a[i] != b[i];
    return differences == 1;
}

// `longer` is `shorter` with one character more, anywhere.
bool OneInserted(std::string_view shorter, std::string_view longer) {
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
    return shorter.substr(at) == longer.substr(at + 1);
}

}  // namespace

CallIndex::CallIndex(const std::vector<std::string>& calls) {
    std::array<std::uint32_t, kLongestCall + 2> counts{};
    for (const std::string& call : calls) {
        if (call.size() > kLongestCall) continue;
        starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
        chars_ += call;
        masks_.push_back(MaskOf(call));
        ++counts[call.size() + 1];
    }
    starts_.push_back(static_cast<std::uint32_t>(chars_.size()));
    lengthStarts_.assign(counts.size(), 0);
    for (std::size_t n = 1; n < counts.size(); ++n) lengthStarts_[n] = lengthStarts_[n - 1] + counts[n];
    // In the index's (the alphabet's) order within each length.
    byLength_.resize(masks_.size());
    std::vector<std::uint32_t> next(lengthStarts_.begin(), lengthStarts_.end() - 1);
    for (std::uint32_t i = 0; i < masks_.size(); ++i) byLength_[next[starts_[i + 1] - starts_[i]]++] = i;
}

CheckLookup CallIndex::Lookup(std::u16string_view typed) const {
    CheckLookup found;
    if (typed.size() < kShortestTyped || typed.size() > kLongestCall + 1) return found;
    const std::string text = CallCharacters(typed);
    const std::uint64_t mask = MaskOf(text);
    FindContaining(text, mask, found);
    FindOneOff(text, mask, found);
    return found;
}

void CallIndex::FindContaining(std::string_view typed, std::uint64_t typedMask, CheckLookup& found) const {
    // One list per place the text starts at, each filled in (length, alphabet) order as the groups
    // are walked: read one after another, they are the whole order, with nothing to sort.
    std::array<std::array<std::uint32_t, kMostListed>, kLongestCall> at{};
    std::array<std::size_t, kLongestCall> count{};
    for (std::size_t n = typed.size(); n <= kLongestCall; ++n) {
        for (std::uint32_t k = lengthStarts_[n]; k < lengthStarts_[n + 1]; ++k) {
            const std::uint32_t i = byLength_[k];
            if ((masks_[i] & typedMask) != typedMask) continue;
            const std::size_t where = Call(i).find(typed);
            if (where == std::string_view::npos || count[where] == kMostListed) continue;
            at[where][count[where]++] = i;
        }
    }
    for (std::size_t where = 0; where < kLongestCall; ++where) {
        for (std::size_t j = 0; j < count[where] && found.containing.size() < kMostListed; ++j) {
            found.containing.push_back(Call(at[where][j]));
        }
    }
}

void CallIndex::FindOneOff(std::string_view typed, std::uint64_t typedMask, CheckLookup& found) const {
    const std::size_t n = typed.size();
    // A changed character, then one the typed text lacks, then one too many.
    const std::size_t lengths[] = {n, n + 1, n - 1};
    for (const std::size_t length : lengths) {
        if (length > kLongestCall) continue;
        for (std::uint32_t k = lengthStarts_[length]; k < lengthStarts_[length + 1]; ++k) {
            const std::uint32_t i = byLength_[k];
            // The changed or missing character may be one the call lacks, but only one.
            if (std::popcount(typedMask & ~masks_[i]) > 1) continue;
            const std::string_view call = Call(i);
            const bool oneOff = length == n       ? OneChanged(typed, call)
                                : length == n + 1 ? OneInserted(typed, call) && call.find(typed) == std::string_view::npos
                                                  : OneInserted(call, typed);
            if (!oneOff) continue;
            found.oneOff.push_back(call);
            if (found.oneOff.size() == kMostListed) return;
        }
    }
}

}  // namespace corvane::check
