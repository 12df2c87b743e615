// Reads the settings file's integer text the way values written by hand or by older copies still parse.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/settings_file.h"

namespace corvane::app {
namespace {

constexpr std::int64_t kPositiveLimit = INT32_MAX;
// The magnitude of INT32_MIN: a negative value may reach one past the positive limit.
constexpr std::int64_t kNegativeLimit = -static_cast<std::int64_t>(INT32_MIN);

std::optional<int> DigitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9') {
        value = c - u'0';
    } else if (base == 16 && c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (base == 16 && c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    if (value < 0) return std::nullopt;
    return value;
}

// All of `digits` as one magnitude no larger than `limit`; the limit check inside the loop keeps
// arbitrarily long digit runs from overflowing the accumulator.
std::optional<std::int64_t> Magnitude(std::u16string_view digits, int base, std::int64_t limit) {
    if (digits.empty()) return std::nullopt;
    std::int64_t total = 0;
    for (char16_t c : digits) {
        const auto digit = DigitValue(c, base);
        if (!digit) return std::nullopt;
        total = total * base + *digit;
        if (total > limit) return std::nullopt;
    }
    return total;
}

bool StartsWithHexPrefix(std::u16string_view text) {
    return text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
}

}  // namespace

std::optional<std::int32_t> ParseSettingsInteger(std::u16string_view text) {
    // "0x" is only recognised at the very start and takes neither blanks nor a sign after it.
    if (StartsWithHexPrefix(text)) {
        const auto magnitude = Magnitude(text.substr(2), 16, kPositiveLimit);
        if (!magnitude) return std::nullopt;
        return static_cast<std::int32_t>(*magnitude);
    }

    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == u'$') {
        base = 16;
        ++pos;
    }
    const auto magnitude = Magnitude(text.substr(pos), base, negative ? kNegativeLimit : kPositiveLimit);
    if (!magnitude) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

}  // namespace corvane::app
