// The settings file's integer reading: no text makes it fail, a value read is either the key's
// default or exactly the signed 32-bit integer the text spells, and a written value reads back.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings_file.h"
#include "fuzz_input.h"
#include "platform/profile.h"

namespace corvane::fuzz {
namespace {

// The integer encoding, told once more with another engine: "0x" and hex digits when the text is
// longer than 2, else blanks, a sign, an optional "$", and digits to the end.
std::optional<std::int32_t> Spelled(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text) {
        if (c > 127) return std::nullopt;  // no part of a number lies beyond ASCII
        narrow.push_back(static_cast<char>(c));
    }
    std::string_view rest = narrow;
    bool negative = false;
    int base = 10;
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        rest.remove_prefix(2);
        base = 16;
    } else {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            negative = rest.front() == '-';
            rest.remove_prefix(1);
        }
        if (!rest.empty() && rest.front() == '$') {
            rest.remove_prefix(1);
            base = 16;
        }
    }
    // from_chars would take a sign of its own.
    if (rest.empty() || rest.front() == '-') return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (error != std::errc{} || end != rest.data() + rest.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// One key, answering as the profile functions do: a read is cut to the buffer, a write is kept.
class OneValueProfile : public platform::Profile {
public:
    explicit OneValueProfile(std::u16string value) : value_(std::move(value)) {}
    std::u16string ReadString(std::u16string_view, std::u16string_view, std::u16string_view, std::u16string_view,
                              std::size_t bufferSize) override {
        return value_.substr(0, bufferSize - 1);
    }
    bool WriteString(std::u16string_view, std::u16string_view, std::u16string_view,
                     std::u16string_view value) override {
        value_ = value;
        return true;
    }
    void Flush(std::u16string_view) override {}

private:
    std::u16string value_;
};

void CheckReads(std::u16string_view text, std::int32_t fallback) {
    const std::optional<std::int32_t> parsed = app::ParseSettingsInteger(text);
    FUZZ_CHECK(parsed == Spelled(text));

    OneValueProfile profile{std::u16string(text)};
    app::IniFile file{profile, u"C:\\Radio\\corvane.ini"};
    // The file's text comes back through a buffer of its own length; longer text is read cut.
    const std::u16string read = profile.ReadString({}, {}, {}, {}, 2048);
    const std::optional<std::int32_t> expected = app::ParseSettingsInteger(read);
    FUZZ_CHECK(file.ReadInteger(u"Main", u"Top", fallback) == expected.value_or(fallback));
    for (const bool fallbackBool : {false, true}) {
        FUZZ_CHECK(file.ReadBool(u"Main", u"Hide", fallbackBool) == (expected ? *expected != 0 : fallbackBool));
    }

    // Whatever was read, writing it and reading it again gives the same value.
    const std::int32_t value = file.ReadInteger(u"Main", u"Top", fallback);
    file.WriteInteger(u"Main", u"Top", value);
    FUZZ_CHECK(file.ReadInteger(u"Main", u"Top", value == 0 ? 1 : 0) == value);
}

}  // namespace
}  // namespace corvane::fuzz

// The first byte's lowest bit says how the text is spelled: one unit per byte, or UTF-16 in pairs of
// bytes. The next four bytes are the key's default; the rest is the text in the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    if (size < 5) return 0;
    const bool wide = (input[0] & 1) != 0;
    const auto fallback = static_cast<std::int32_t>(input[1] | (std::uint32_t{input[2]} << 8) |
                                                    (std::uint32_t{input[3]} << 16) | (std::uint32_t{input[4]} << 24));
    const std::span<const std::uint8_t> rest(input + 5, size - 5);
    std::u16string text;
    if (wide) {
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2) {
            text.push_back(static_cast<char16_t>(rest[i] | (rest[i + 1] << 8)));
        }
    } else {
        text = TextOf(rest);
    }
    CheckReads(text, fallback);
    return 0;
}
