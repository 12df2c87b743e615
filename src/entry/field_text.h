// What becomes of picked text on its way into a field: trimming, and cut numbers turned into digits.
#pragma once

#include <string>
#include <string_view>

namespace corvane::entry {

// Without every character of code 32 or less at either end.
std::u16string_view Trimmed(std::u16string_view text);

// Morse cut numbers: every "T" to "0", every "A" to "1", every "N" to `forN` (case-sensitive), then
// trimmed. A number copied as heard from CW Skimmer takes "9" for "N"; every other copy takes "2".
std::u16string CutNumbersToDigits(std::u16string_view text, char16_t forN = u'2');

}  // namespace corvane::entry
