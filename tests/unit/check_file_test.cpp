// The check file's parser: one call a line whatever the line breaks, comments, blanks, case, bytes
// that cannot be in a call, duplicates, a huge line, and the bound on the calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_file.h"

namespace corvane::check {
namespace {

using Calls = std::vector<std::string>;

// Most rows mix lines that are kept with lines that are dropped, so a row shows both that a bad
// line yields no call and that the lines around it are still read.
TEST(CheckFile, OneCallALine) {
    struct Case {
        const char* what;
        // A std::string rather than a char pointer, because two rows hold NUL bytes. Those rows
        // pass their length (12 and 14), which must follow any edit of the literal, or the text is
        // cut short or read past its end.
        std::string bytes;
        // Listed sorted, not in file order: 9A/QQ1QQ stands before QQ9QQ/P though its line comes
        // second.
        Calls calls;
    };
    const Case cases[] = {
        {"LF", "DL1ABC\nQQ9QQ\n", {"DL1ABC", "QQ9QQ"}},
        {"CR LF", "DL1ABC\r\nQQ9QQ\r\n", {"DL1ABC", "QQ9QQ"}},
        {"CR alone", "DL1ABC\rQQ9QQ", {"DL1ABC", "QQ9QQ"}},
        {"the last line without a break", "DL1ABC\nQQ9QQ", {"DL1ABC", "QQ9QQ"}},
        {"comments and blank lines", "# MASTER.SCP\n\n  # by hand\nDL1ABC\n\r\n\t\nQQ9QQ\n", {"DL1ABC", "QQ9QQ"}},
        {"blanks and tabs trimmed", "  DL1ABC \t\n\tQQ9QQ\x01\n", {"DL1ABC", "QQ9QQ"}},
        {"lower case taken in upper case", "dl1abc\nQq9Qq\n", {"DL1ABC", "QQ9QQ"}},
        {"sorted, each once", "QQ9QQ\nDL1ABC\nqq9qq\nDL1ABC\n", {"DL1ABC", "QQ9QQ"}},
        {"slashes where a call has them", "QQ9QQ/P\n9A/QQ1QQ\n/P\nQQ9QQ/\nQQ9QQ//P\n", {"9A/QQ1QQ", "QQ9QQ/P"}},
        {"a byte that cannot be in a call skips its line", "DL1ABC;\nDL1 ABC\nDL1\xC3\x84" "BC\nQQ9QQ\n", {"QQ9QQ"}},
        {"a comment sign inside a line is no comment, and no call", "DL1ABC # me\nQQ9QQ\n", {"QQ9QQ"}},
        {"no call shape: too short, no digit, no letter", "K1\nTEST\n599\nK1A\n", {"K1A"}},
        {"the longest call and one more", "QQ1QQQQQQQQQQQQQ\nQQ1QQQQQQQQQQQQQQ\n", {"QQ1QQQQQQQQQQQQQ"}},
        {"a UTF-8 mark before the first call", "\xEF\xBB\xBF" "DL1ABC\n", {"DL1ABC"}},
        {"UTF-16 is not read", std::string("\xFF\xFE" "D\0L\0" "1\0A\0\n\0", 12), {}},
        {"NUL bytes skip their line", std::string("DL1\0ABC\nQQ9QQ\n", 14), {"QQ9QQ"}},
        {"empty", "", {}},
        {"breaks alone", "\r\n\r\n\n\r", {}},
    };
    for (const Case& c : cases) {
        const CheckFileCalls parsed = ParseCheckFile(c.bytes);
        EXPECT_EQ(parsed.calls, c.calls) << c.what;
        // A skipped line is not a cut; only running past kMostCalls sets the flag.
        EXPECT_FALSE(parsed.cut) << c.what;
    }
}

TEST(CheckFile, AHugeLineIsSkippedAndTheNextLineIsRead) {
    const std::string huge(3'000'000, 'Q');
    EXPECT_EQ(ParseCheckFile("DL1ABC\n" + huge + "\nQQ9QQ\n").calls, (Calls{"DL1ABC", "QQ9QQ"}));
    // Here the huge line also ends the input, with no break after it.
    EXPECT_EQ(ParseCheckFile("DL1ABC\n" + huge).calls, (Calls{"DL1ABC"}));
    // Blanks trimmed however many, and a call inside a huge run of them is still one.
    EXPECT_EQ(ParseCheckFile(std::string(1'000'000, ' ') + "QQ9QQ" + std::string(1'000'000, '\t')).calls,
              (Calls{"QQ9QQ"}));
}

TEST(CheckFile, TheFirstCallLinesUpToTheBoundAreTaken) {
    std::string bytes;
    // Q0Q, Q1Q and so on: a letter, a digit and at least three characters, so each line is a call,
    // and no two are equal, so removing duplicates cannot lower the count.
    auto call = [](std::size_t n) { return "Q" + std::to_string(n) + "Q"; };
    for (std::size_t n = 0; n < kMostCalls; ++n) bytes += call(n) + "\n";
    const CheckFileCalls whole = ParseCheckFile(bytes);
    EXPECT_EQ(whole.calls.size(), kMostCalls);
    EXPECT_FALSE(whole.cut);
    // Numbering starts at 0, so call(kMostCalls) is the first one past the bound.
    const CheckFileCalls cut = ParseCheckFile(bytes + "# and one more\n" + call(kMostCalls) + "\n");
    EXPECT_EQ(cut.calls.size(), kMostCalls);
    EXPECT_TRUE(cut.cut);
    // The search relies on the parser's sorted result. The call left out is the last in the file,
    // wherever the alphabet would put it.
    EXPECT_FALSE(std::binary_search(cut.calls.begin(), cut.calls.end(), call(kMostCalls)));
}

}  // namespace
}  // namespace corvane::check
