// The settings file's value encodings: integer text, Booleans, strings and what gets written.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/settings_file.h"
#include "fakes/fake_profile.h"

namespace corvane::app {
namespace {

// Checks how values are turned into settings text and back. The first half feeds
// ParseSettingsInteger directly, with tables of accepted and rejected texts. The second half goes
// through IniFile on a fake profile, where a text the parser rejects becomes the caller's
// fallback, and Booleans are read by the same integer rules. Reading accepts more forms than
// writing produces: hexadecimal can be read, but plain decimal is written.
constexpr char16_t kFile[] = u"C:\\Radio\\corvane.ini";

// An empty optional means the text is rejected as a whole. No partial value is returned, so "20px"
// does not give 20.
struct IntegerCase {
    std::u16string text;
    std::optional<std::int32_t> expected;
};

// Readable names in test listings instead of the case's bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " -> " << ::testing::PrintToString(c.expected);
}

class SettingsIntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(SettingsIntegerText, ParsesOrRejects) {
    EXPECT_EQ(ParseSettingsInteger(GetParam().text), GetParam().expected);
}

// Blanks and tabs may lead, and so may a plus sign. The limit is on the value and not on the
// number of digits, so twenty digits that come to 42 are accepted.
INSTANTIATE_TEST_SUITE_P(
    Decimal, SettingsIntegerText,
    ::testing::Values(IntegerCase{u"0", 0}, IntegerCase{u"42", 42}, IntegerCase{u"-1200", -1200},
                      IntegerCase{u"+7", 7}, IntegerCase{u" 42", 42}, IntegerCase{u"\t 42", 42},
                      IntegerCase{u"2147483647", INT32_MAX}, IntegerCase{u"-2147483648", INT32_MIN},
                      IntegerCase{u"00000000000000000042", 42}));

// The two prefixes differ. "$" may follow blanks or a sign, as in "-$20" for -32, whereas "0x" is
// accepted only at the very start of the text.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, SettingsIntegerText,
    ::testing::Values(IntegerCase{u"0x20", 32}, IntegerCase{u"0X1f", 31}, IntegerCase{u"$20", 32},
                      IntegerCase{u"-$20", -32}, IntegerCase{u"+$1F", 31}, IntegerCase{u"  $20", 32},
                      IntegerCase{u"0x7FFFFFFF", INT32_MAX}, IntegerCase{u"0x0000000000020", 32},
                      IntegerCase{u"-$80000000", INT32_MIN}));

// Nothing may follow the digits, not even a blank. Hexadecimal is held to the signed range as
// well: 0x80000000 is 2147483648, one too many, and is not reinterpreted as a negative number.
INSTANTIATE_TEST_SUITE_P(
    Rejected, SettingsIntegerText,
    ::testing::Values(IntegerCase{u"", std::nullopt}, IntegerCase{u"abc", std::nullopt},
                      IntegerCase{u"20px", std::nullopt}, IntegerCase{u"42 ", std::nullopt},
                      IntegerCase{u"1 2", std::nullopt}, IntegerCase{u"-", std::nullopt},
                      IntegerCase{u"2147483648", std::nullopt}, IntegerCase{u"-2147483649", std::nullopt},
                      IntegerCase{u"99999999999999999999", std::nullopt},
                      IntegerCase{u"0x80000000", std::nullopt}, IntegerCase{u"0xFFFFFFFF", std::nullopt},
                      IntegerCase{u"$80000000", std::nullopt}, IntegerCase{u"0x", std::nullopt},
                      IntegerCase{u"0x-1", std::nullopt}, IntegerCase{u"0x+1", std::nullopt},
                      IntegerCase{u"0xg", std::nullopt}, IntegerCase{u"0x 20", std::nullopt},
                      IntegerCase{u" 0x20", std::nullopt}, IntegerCase{u"-0x20", std::nullopt},
                      IntegerCase{u"$", std::nullopt}, IntegerCase{u"$-1", std::nullopt},
                      IntegerCase{u"$$1", std::nullopt}));

// Digit runs that an accumulator of 32 or 64 bits would wrap around to a small, valid-looking value.
INSTANTIATE_TEST_SUITE_P(
    WrapAround, SettingsIntegerText,
    ::testing::Values(IntegerCase{u"4294967396", std::nullopt}, IntegerCase{u"-4294967196", std::nullopt},
                      IntegerCase{u"18446744073709551716", std::nullopt},
                      IntegerCase{u"0x100000020", std::nullopt}, IntegerCase{u"$10000000000000020", std::nullopt}));

// A fixture whose file the tests fill by hand, as a user editing corvane.ini would.
class IniFileValues : public ::testing::Test {
protected:
    fakes::FakeProfile profile;
    // Built on the profile above, so a value set there directly is what the file reads, and what
    // the file writes can be inspected there.
    IniFile file{profile, kFile};
};

TEST_F(IniFileValues, IntegerFallsBackWhenMissingOrNotAnInteger) {
    profile.Set(kFile, u"Main", u"Top", u"20px");
    EXPECT_EQ(file.ReadInteger(u"Main", u"Top", 100), 100);
    EXPECT_EQ(file.ReadInteger(u"Main", u"Left", 100), 100);
    // Section and key are stored in another case than they are read with, and must still match.
    profile.Set(kFile, u"main", u"LEFT", u"0x20");
    EXPECT_EQ(file.ReadInteger(u"Main", u"Left", 100), 32);
}

struct BoolCase {
    // An absent key and an empty text are separate cases, although both lead to the fallback.
    std::optional<std::u16string> stored;  // nothing: the key is absent
    bool fallback;
    bool expected;
};

void PrintTo(const BoolCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.stored) << " fallback " << c.fallback << " -> " << c.expected;
}

class IniFileBool : public IniFileValues, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(IniFileBool, ReadsAnyNonZeroIntegerAsTrue) {
    // An empty optional stores nothing at all, which leaves the key absent for the read.
    if (GetParam().stored) profile.Set(kFile, u"Main", u"Hide", *GetParam().stored);
    EXPECT_EQ(file.ReadBool(u"Main", u"Hide", GetParam().fallback), GetParam().expected);
}

// Words are not understood: "true" gives false here only because the fallback is false, just as
// "abc" gives true with a fallback of true.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileBool,
    ::testing::Values(BoolCase{u"1", false, true}, BoolCase{u"0", true, false}, BoolCase{u"2", false, true},
                      BoolCase{u"-1", false, true}, BoolCase{u"0x0", true, false},
                      BoolCase{u"true", false, false}, BoolCase{u"yes", false, false},
                      BoolCase{u"abc", true, true}, BoolCase{u"", true, true},
                      BoolCase{std::nullopt, false, false}, BoolCase{std::nullopt, true, true}));

TEST_F(IniFileValues, StringIsCutToWhatTheReadBufferHolds) {
    const std::u16string fits(2047, u'a');
    profile.Set(kFile, u"Settings", u"MRP", fits);
    EXPECT_EQ(file.ReadString(u"Settings", u"MRP", u""), fits);

    // Three characters more than fit: the read returns the first 2047 and drops "bcd", with no
    // error and no fallback.
    profile.Set(kFile, u"Settings", u"MRP", fits + u"bcd");
    EXPECT_EQ(file.ReadString(u"Settings", u"MRP", u""), fits);
}

TEST_F(IniFileValues, EmptyStringIsWrittenAsAPresentEmptyKey) {
    file.WriteString(u"Settings", u"MRP", u"");
    // Compared with an empty string and not with an absent value: the key must exist after the
    // write.
    EXPECT_EQ(profile.Stored(kFile, u"Settings", u"MRP"), std::u16string());
    // Since the key is present, its empty value wins over the fallback. A path the user has
    // cleared therefore stays cleared.
    EXPECT_EQ(file.ReadString(u"Settings", u"MRP", u"fallback"), u"");
}

TEST_F(IniFileValues, WritesPlainDecimalAndOneOrZero) {
    file.WriteInteger(u"Main", u"Top", -1200);
    // The smallest integer has no positive counterpart in 32 bits, so a writer that negated it
    // before printing the digits would overflow.
    file.WriteInteger(u"Main", u"Left", INT32_MIN);
    file.WriteInteger(u"RxWindow", u"Top", 0);
    file.WriteBool(u"Main", u"Hide", true);
    file.WriteBool(u"RxWindow", u"Left", false);
    EXPECT_EQ(profile.Stored(kFile, u"Main", u"Top"), u"-1200");
    EXPECT_EQ(profile.Stored(kFile, u"Main", u"Left"), u"-2147483648");
    EXPECT_EQ(profile.Stored(kFile, u"RxWindow", u"Top"), u"0");
    EXPECT_EQ(profile.Stored(kFile, u"Main", u"Hide"), u"1");
    // False is written out as "0" and does not remove the key, so a later read will not take its
    // fallback.
    EXPECT_EQ(profile.Stored(kFile, u"RxWindow", u"Left"), u"0");
}

}  // namespace
}  // namespace corvane::app
