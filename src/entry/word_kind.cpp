// Which field a decoded word belongs in by its shape alone: a callsign, a contest number, or neither.
#include "entry/word_kind.h"

#include <algorithm>
#include <string>

#include "entry/field_text.h"
#include "text/ascii.h"

namespace corvane::entry {

namespace {

using ascii::IsDigit;
using ascii::IsLetter;

// Digits and cut figures only, with a digit among them: what the copy turns into a number of digits.
// Words this short fit the string's own room, so nothing is allocated.
bool IsCutNumber(std::u16string_view word) {
    if (word.empty() || word.size() > kLongestNumber) return false;
    const std::u16string digits = CutNumbersToDigits(word);
    return digits.size() == word.size() && std::all_of(digits.begin(), digits.end(), IsDigit) &&
           std::any_of(word.begin(), word.end(), IsDigit);
}

// A number but for its letters' case: the copy would leave those letters as they are.
bool IsLowerCaseCutNumber(std::u16string_view word) {
    if (word.size() > kLongestNumber) return false;
    std::u16string upper(word);
    std::transform(upper.begin(), upper.end(), upper.begin(), ascii::ToUpper);
    return upper != word && IsCutNumber(upper);
}

}  // namespace

bool HasCallsignShape(std::u16string_view word) {
    if (word.size() < kShortestCall || word.size() > kLongestCall) return false;
    if (word.front() == u'/' || word.back() == u'/' || word.find(u"//") != std::u16string_view::npos) return false;
    bool letter = false, digit = false;
    for (const char16_t c : word) {
        if (IsLetter(c)) letter = true;
        else if (IsDigit(c)) digit = true;
        else if (c != u'/') return false;
    }
    return letter && digit;
}

WordKind KindOfWord(std::u16string_view word) {
    if (IsCutNumber(word)) return WordKind::Number;
    if (IsLowerCaseCutNumber(word)) return WordKind::Plain;
    return HasCallsignShape(word) ? WordKind::Callsign : WordKind::Plain;
}

}  // namespace corvane::entry
