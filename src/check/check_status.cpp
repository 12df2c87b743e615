// The check window's one status line, from the state of the check file and what the lists found.
#include "check/check_status.h"

#include <algorithm>

#include "check/check_file.h"
#include "entry/word_kind.h"
#include "text/ascii.h"

namespace corvane::check {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string Decimal(std::size_t n) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n != 0);
    return digits;
}

std::u16string WithPath(std::u16string_view text, std::u16string_view path) {
    std::u16string line(text);
    line += path;
    return line;
}

std::u16string CallsLine(const CheckFacts& facts) {
    std::u16string line = Decimal(facts.calls) + (facts.calls == 1 ? u" call" : u" calls") + u" in the check file";
    if (facts.cut) line += u", more left out";
    return line;
}

}  // namespace

bool IsCompleteCall(std::u16string_view typed) {
    if (!entry::HasCallsignShape(typed)) return false;
    const auto digit = std::find_if(typed.begin(), typed.end(), IsDigit);
    return std::any_of(digit, typed.end(), [](char16_t c) { return ascii::IsUpper(c) || ascii::IsLower(c); });
}

std::u16string CheckStatusLine(const CheckFacts& facts) {
    switch (facts.file) {
        case CheckFileState::None: return {};
        case CheckFileState::Loading: return u"Reading the check file ...";
        case CheckFileState::Missing: return WithPath(u"Check file not found: ", facts.path);
        case CheckFileState::Unreadable: return WithPath(u"Check file cannot be read: ", facts.path);
        case CheckFileState::TooLarge:
            return WithPath(u"Check file is over " + Decimal(kMostCheckFileBytes >> 20) + u" MB, not read: ", facts.path);
        case CheckFileState::Loaded: break;
    }
    if (facts.calls == 0) return WithPath(u"No calls in the check file: ", facts.path);
    if (facts.unlisted) return u"not in the check file";
    return CallsLine(facts);
}

}  // namespace corvane::check
