// What becomes of picked text on its way into a field: trimming, and cut numbers turned into digits.
#include "entry/field_text.h"

namespace corvane::entry {

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

std::u16string CutNumbersToDigits(std::u16string_view text, char16_t forN) {
    std::u16string digits(Trimmed(text));
    for (char16_t& c : digits) {
        if (c == u'T') c = u'0';
        else if (c == u'A') c = u'1';
        else if (c == u'N') c = forN;
    }
    return digits;
}

}  // namespace corvane::entry
