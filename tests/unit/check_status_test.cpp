// The check window's status line for each state of the check file, and when a typed call is complete.
#include <gtest/gtest.h>

#include <string>

#include "check/check_status.h"

namespace corvane::check {
namespace {

// CheckStatusLine takes all its facts as arguments, so each row is independent and needs no file
// on a disk. The rows also fix which fact wins when several are set.
TEST(CheckStatus, OneLineForEachStateOfTheFile) {
    struct Case {
        CheckFacts facts;
        std::u16string_view line;
    };
    using enum CheckFileState;
    constexpr std::u16string_view path = u"C:\\Radio\\MASTER.SCP";
    // The unlisted flag changes the line only for a loaded file: with None the line stays empty,
    // with Missing the path is still reported, and with Loaded "not in the check file" replaces
    // the count of 41235. A count of 0 also names the path, and 1 takes the singular.
    const Case cases[] = {
        {{.file = None, .path = path, .unlisted = true}, u""},
        {{.file = Loading, .path = path}, u"Reading the check file ..."},
        {{.file = Missing, .path = path}, u"Check file not found: C:\\Radio\\MASTER.SCP"},
        {{.file = Unreadable, .path = path}, u"Check file cannot be read: C:\\Radio\\MASTER.SCP"},
        {{.file = TooLarge, .path = path}, u"Check file is over 16 MB, not read: C:\\Radio\\MASTER.SCP"},
        {{.file = Loaded, .path = path, .calls = 41235}, u"41235 calls in the check file"},
        {{.file = Loaded, .path = path, .calls = 1}, u"1 call in the check file"},
        {{.file = Loaded, .path = path, .calls = 200000, .cut = true}, u"200000 calls in the check file, more left out"},
        {{.file = Loaded, .path = path, .calls = 0}, u"No calls in the check file: C:\\Radio\\MASTER.SCP"},
        {{.file = Loaded, .path = path, .calls = 41235, .unlisted = true}, u"not in the check file"},
        {{.file = Missing, .path = path, .unlisted = true}, u"Check file not found: C:\\Radio\\MASTER.SCP"},
    };
    for (const Case& c : cases) {
        // The line is copied character by character into a narrow string only to label a failure;
        // this works because the expected texts are plain ASCII.
        EXPECT_EQ(CheckStatusLine(c.facts), c.line) << std::string(c.line.begin(), c.line.end());
    }
}

TEST(CheckStatus, ACallIsCompleteOnceItsSuffixHasBegun) {
    struct Case {
        std::u16string_view typed;
        bool complete;
    };
    // A digit alone does not complete a call: DL1 is still open, DL1A is done. A trailing slash
    // reopens one, so QQ9QQ/ is incomplete while QQ9QQ/7 is complete.
    const Case cases[] = {
        {u"DL1A", true}, {u"N1A", true}, {u"QQ9QQ/P", true}, {u"QQ9QQ/7", true}, {u"9A/QQ1QQ", true},
        {u"dl1abc", true}, {u"DL1", false}, {u"DL", false}, {u"599", false}, {u"QQ9QQ/", false},
        {u"TEST", false}, {u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCompleteCall(c.typed), c.complete) << std::string(c.typed.begin(), c.typed.end());
    }
}

}  // namespace
}  // namespace corvane::check
