// The check file's lookups: the calls that contain the typed text in their order, the calls one
// character off it, the bounds on both lists, and what typed text gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/call_index.h"

namespace corvane::check {
namespace {

using Calls = std::vector<std::string_view>;

const std::vector<std::string> kCalls = {
    "AA1AB", "DL1AB", "DL1ABC", "DL1ABD", "DL1BC", "DL2AB", "DL9ABC", "K1AB", "QQ9QQ", "QQ9QQ/P", "XDL1AB", "YDL1AB",
};

TEST(CallIndex, TheCallsContainingTheTypedTextAndThoseOneCharacterOff) {
    const CallIndex index(kCalls);
    struct Case {
        std::u16string_view typed;
        Calls containing, oneOff;
    };
    const Case cases[] = {
        // The call itself, then the longer ones that start with it, then those it is further into; one
        // off, the call changed (DL1ABC also lacks one, but holds the typed text: it is in the first list).
        {u"DL1AB", {"DL1AB", "DL1ABC", "DL1ABD", "XDL1AB", "YDL1AB"}, {"DL2AB"}},
        // Where it starts comes first, then the length, then the alphabet.
        {u"1AB", {"K1AB", "AA1AB", "DL1AB", "DL1ABC", "DL1ABD", "XDL1AB", "YDL1AB"}, {}},
        {u"QQ", {"QQ9QQ", "QQ9QQ/P"}, {}},
        {u"/P", {"QQ9QQ/P"}, {}},
        {u"dl9", {"DL9ABC"}, {}},
        // One off: a changed character first, then one the typed text lacks, then one too many.
        {u"DL1XB", {}, {"DL1AB"}},
        {u"DL1AC", {}, {"DL1AB", "DL1BC", "DL1ABC"}},
        {u"DLAB", {}, {"DL1AB", "DL2AB"}},
        {u"DL1ABCD", {}, {"DL1ABC", "DL1ABD"}},
        {u"QQ9Q/P", {}, {"QQ9QQ/P"}},
        // A character no call holds may be the one changed.
        {u"DL1?B", {}, {"DL1AB"}},
        {u"ZZ9ZZ", {}, {}},
    };
    for (const Case& c : cases) {
        const CheckLookup found = index.Lookup(c.typed);
        EXPECT_EQ(found.containing, c.containing) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(found.oneOff, c.oneOff) << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST(CallIndex, TooLittleOrTooMuchTypedGivesNothing) {
    const CallIndex index(kCalls);
    for (const std::u16string_view typed : {u"", u"D", u"DL1ABCDEFGHIJKLMNO"}) {
        EXPECT_EQ(index.Lookup(typed), CheckLookup{}) << std::string(typed.begin(), typed.end());
    }
    // Seventeen characters may still be one too many for the longest call.
    const CallIndex longest({"QQ1QQQQQQQQQQQQQ"});
    EXPECT_EQ(longest.Lookup(u"QQ1QQQQQQQQQQQQQQ").oneOff, (Calls{"QQ1QQQQQQQQQQQQQ"}));
    EXPECT_EQ(CallIndex({}).Lookup(u"DL1AB"), CheckLookup{});
}

TEST(CallIndex, EachListStopsAtItsBoundWithTheBestCallsInIt) {
    std::vector<std::string> calls;
    // 130 calls holding "AB1" further in, 30 starting with it: the first list is of those that start with it.
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'E'; ++b) calls.push_back(std::string{a, b} + "AB1Q");
    }
    for (int n = 0; n < 30; ++n) calls.push_back("AB1" + std::string{static_cast<char>('A' + n / 26), static_cast<char>('A' + n % 26)});
    std::sort(calls.begin(), calls.end());
    const CallIndex index(calls);
    const CheckLookup found = index.Lookup(u"AB1");
    ASSERT_EQ(found.containing.size(), kMostListed);
    for (const std::string_view call : found.containing) EXPECT_TRUE(call.starts_with("AB1")) << call;
    EXPECT_EQ(found.containing.front(), "AB1AA");
    // One character changed in 29 of them: the first in the alphabet.
    const CheckLookup oneOff = index.Lookup(u"AAAB1Q");
    ASSERT_EQ(oneOff.oneOff.size(), kMostListed);
    EXPECT_EQ(oneOff.oneOff.front(), "ABAB1Q");
    EXPECT_EQ(oneOff.oneOff.back(), "IAAB1Q");
}

}  // namespace
}  // namespace corvane::check
