// The check window's one status line, from the state of the check file and what the lists found.
#include "check/check_status.h"

#include <algorithm>

#include "check/check_file.h"
#include "entry/word_kind.h"
#include "text/ascii.h"
#include "text/decimal.h"

namespace corvane::check {

namespace {

using text::DecimalText;

// The path goes last, so text cut from the middle of a long line still leaves the file's name at
// its end.
std::u16string WithPath(std::u16string_view text, std::u16string_view path) {
    std::u16string line(text);
    line += path;
    return line;
}

// A count of 0 does not get here, as CheckStatusLine answers it first; so 1 is the only count that
// needs its own wording.
std::u16string CallsLine(const CheckFacts& facts) {
    std::u16string line = DecimalText(static_cast<std::int64_t>(facts.calls));
    line += facts.calls == 1 ? u" call in the check file" : u" calls in the check file";
    if (facts.cut) line += u", more left out";
    return line;
}

}  // namespace

bool IsCompleteCall(std::u16string_view typed) {
    if (!entry::HasCallsignShape(typed)) return false;
    // Starting at the first digit is enough, since a letter behind a later digit is behind this
    // one too. For DL1 the range is just "1", which holds no letter; for DL1A it is "1A".
    const auto digit = std::find_if(typed.begin(), typed.end(), ascii::IsDigit);
    return std::any_of(digit, typed.end(), ascii::IsLetter);
}

std::u16string CheckStatusLine(const CheckFacts& facts) {
    switch (facts.file) {
        case CheckFileState::None: return {};
        case CheckFileState::Loading: return u"Reading the check file ...";
        case CheckFileState::Missing: return WithPath(u"Check file not found: ", facts.path);
        case CheckFileState::Unreadable: return WithPath(u"Check file cannot be read: ", facts.path);
        case CheckFileState::TooLarge: {
            // Taken from the limit itself, so the text follows it: 16 << 20 bytes, shifted back by
            // 20, gives 16.
            const auto megabytes = static_cast<std::int64_t>(kMostCheckFileBytes >> 20);
            return WithPath(u"Check file is over " + DecimalText(megabytes) + u" MB, not read: ", facts.path);
        }
        case CheckFileState::Loaded: break;
    }
    // Tested before `unlisted`: with no calls at all both lists are empty, so a complete typed
    // call would be unlisted too and would hide this line.
    if (facts.calls == 0) return WithPath(u"No calls in the check file: ", facts.path);
    if (facts.unlisted) return u"not in the check file";
    return CallsLine(facts);
}

}  // namespace corvane::check
