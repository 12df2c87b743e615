// Trimming and cut numbers, as the copy actions and the skimmer popup use them.
#include <gtest/gtest.h>

#include "entry/field_text.h"

namespace corvane::entry {
namespace {

TEST(FieldText, TrimmingTakesEveryCodeUpTo32FromBothEndsOnly) {
    EXPECT_EQ(Trimmed(u"\r\n\t QQ9QQ /P \x01\x1f"), u"QQ9QQ /P");
    EXPECT_EQ(Trimmed(u" \x7f "), u"\x7f");
    EXPECT_EQ(Trimmed(u"   "), u"");
}

TEST(FieldText, CutNumbersBecomeDigitsCaseSensitively) {
    struct Case {
        std::u16string text;
        char16_t forN;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"5NN", u'2', u"522"},   {u"5NN", u'9', u"599"},  {u"ATT", u'2', u"100"},
        {u"5nn", u'2', u"5nn"},   {u" 5NN\r\n", u'2', u"522"}, {u"TAN", u'9', u"019"},
        {u"", u'2', u""},
    };
    for (const auto& c : cases) EXPECT_EQ(CutNumbersToDigits(c.text, c.forN), c.expected);
}

}  // namespace
}  // namespace corvane::entry
