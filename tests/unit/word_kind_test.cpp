// The word rule: which decoded words are callsigns, which are contest numbers, and which are neither.
#include <gtest/gtest.h>

#include <string>

#include "entry/word_kind.h"

namespace corvane::entry {
namespace {

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(WordKind, TheTableOfCases) {
    struct Case {
        std::u16string_view word;
        WordKind kind;
    };
    using enum WordKind;
    const Case cases[] = {
        // Numbers: up to 4 characters of digits and upper-case cut figures, a digit among them.
        {u"599", Number}, {u"014", Number}, {u"73", Number}, {u"5", Number}, {u"1234", Number},
        {u"5NN", Number}, {u"0T1", Number}, {u"TT7", Number}, {u"1A", Number}, {u"NA2A", Number},
        {u"N1A", Number}, {u"A1T", Number},
        // Lower-case cut figures: the copy would leave them letters.
        {u"5nn", Plain}, {u"tt7", Plain}, {u"0t1", Plain}, {u"5Nn", Plain},
        // No digit.
        {u"ATT", Plain}, {u"TTT", Plain}, {u"TU", Plain}, {u"CQ", Plain}, {u"TEST", Plain}, {u"DE", Plain},
        {u"T", Plain},
        // Too long for a number, no letter for a call.
        {u"12345", Plain}, {u"14025", Plain}, {u"TTTT1", Callsign},
        // Callsigns.
        {u"Q0XYZ", Callsign}, {u"AA1AA", Callsign}, {u"QQ9QQ/P", Callsign}, {u"9A/QQ1QQ", Callsign},
        {u"K1A", Callsign}, {u"dl1abc", Callsign}, {u"5NN001", Callsign}, {u"JO31", Callsign},
        {u"100W", Callsign}, {u"QQ9QQ/7", Callsign}, {u"QQ1QQQQQQQQQQQQQ", Callsign},
        // Too short, too long, a slash out of place, a character of no word.
        {u"5W", Plain}, {u"Q1", Plain}, {u"QQ1QQQQQQQQQQQQQQ", Plain}, {u"/P", Plain}, {u"QQ9QQ/", Plain},
        {u"/QQ9QQ", Plain}, {u"QQ9QQ//P", Plain}, {u"DL1?BC", Plain}, {u"QQ9\u00c4", Plain}, {u"", Plain},
        {u"5 9", Plain}, {u"/", Plain}, {u"5/9", Plain},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOfWord(c.word), c.kind) << Narrow(c.word);
}

// A call typed into a callsign field is a call, whatever it would be in a line of text.
TEST(WordKind, TheCallsignShapeAloneTakesCallsThatLookLikeNumbers) {
    EXPECT_TRUE(HasCallsignShape(u"N1A"));
    EXPECT_TRUE(HasCallsignShape(u"5NN"));
    EXPECT_TRUE(HasCallsignShape(u"dl1abc"));
    EXPECT_FALSE(HasCallsignShape(u"599"));
    EXPECT_FALSE(HasCallsignShape(u"TEST"));
    EXPECT_FALSE(HasCallsignShape(u"QQ9QQ/"));
}

}  // namespace
}  // namespace corvane::entry
