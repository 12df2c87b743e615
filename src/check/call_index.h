// The check file's calls held for lookups while the listener types: the calls that contain the typed
// text, best first, and the calls one character off it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::check {

// A list box of thousands of rows is slow to fill and useless to read: the listener reads the first
// few, and one more character typed narrows the list. Each list shows all its rows at once, with no
// scroll bar: under Wine, a scroll bar shown or hidden as the rows change cost a keystroke 4 to 13 ms.
inline constexpr std::size_t kMostListed = 12;
// Shorter typed text gives nothing: one character is in too many calls to help.
inline constexpr std::size_t kShortestTyped = 2;

// Views into the index, valid while it lives.
struct CheckLookup {
    // Calls that hold the typed text, best first: where it starts in the call (at the start first),
    // then the shorter call, then the alphabet. The call itself, when in the file, comes first.
    std::vector<std::string_view> containing;
    // Calls at edit distance exactly 1 that are not in `containing`: one character changed first,
    // then one the typed text lacks, then one it has too many; each in the alphabet's order.
    std::vector<std::string_view> oneOff;
    bool operator==(const CheckLookup&) const = default;
};

class CallIndex {
public:
    // Upper case, sorted and each once, as ParseCheckFile gives them. Built once, off the GUI thread;
    // const afterwards, so it may be handed to another thread.
    explicit CallIndex(const std::vector<std::string>& calls);

    std::size_t Size() const { return masks_.size(); }

    // Both lists for what the listener has typed, at most kMostListed calls each. Letters are taken
    // in upper case; a character that cannot be in a call matches none, but may be the one changed.
    // Nothing for fewer than kShortestTyped characters. One pass over the calls that are long enough
    // to matter, each first held against the characters it lacks.
    CheckLookup Lookup(std::u16string_view typed) const;

private:
    std::string_view Call(std::uint32_t index) const {
        return std::string_view(chars_).substr(starts_[index], starts_[index + 1] - starts_[index]);
    }
    void FindContaining(std::string_view typed, std::uint64_t typedMask, CheckLookup& found) const;
    void FindOneOff(std::string_view typed, std::uint64_t typedMask, CheckLookup& found) const;

    // Every call's characters one after another; call i is [starts_[i], starts_[i + 1]).
    std::string chars_;
    std::vector<std::uint32_t> starts_;
    // A bit for each character a call holds: a call that lacks one of the typed characters cannot
    // contain the typed text, and one that lacks two cannot be one character off it.
    std::vector<std::uint64_t> masks_;
    // The calls grouped by length, each group in the alphabet's order: byLength_[lengthStarts_[n]]
    // up to byLength_[lengthStarts_[n + 1]] are the calls of n characters.
    std::vector<std::uint32_t> byLength_;
    std::vector<std::uint32_t> lengthStarts_;
};

}  // namespace corvane::check
