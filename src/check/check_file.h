// A check file in the common MASTER.SCP format, read into its calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::check {

// A MASTER.SCP holds some 40,000 calls in well under 1 MiB; a file 16 times larger than the largest
// seen is not a check file, and is not read.
inline constexpr std::size_t kMostCheckFileBytes = 16u << 20;
// Four times the calls of a full MASTER.SCP: the lookups stay well within a keystroke's budget.
inline constexpr std::size_t kMostCalls = 200'000;

struct CheckFileCalls {
    // Upper case, sorted, each once.
    std::vector<std::string> calls;
    // The file held more call lines than kMostCalls: the first of them were taken.
    bool cut = false;
};

// The rules, line by line:
// - A line ends at CR, at LF, or at CR LF. A UTF-8 byte-order mark at the file's start is skipped.
// - Bytes of code 32 or less (blanks, tabs, control bytes) are trimmed from both ends of a line.
// - An empty line, and a line that starts with "#" (a comment), is skipped.
// - The rest is a call when it is made of "/", digits and ASCII letters and has the callsign shape
//   (entry::HasCallsignShape: 3 to 16 characters, a letter and a digit, no "/" at an end or doubled).
//   Letters are taken in upper case, as the callsign fields store them. Any other line (a byte that
//   cannot be in a call, two calls on one line, text in another encoding) is skipped whole.
// - A line of any length costs one pass over its bytes and nothing else: a line longer than a call
//   is skipped without being held, and the next line break starts over.
// - A call met again is kept once. The file's first kMostCalls call lines are taken, the rest only
//   noticed (`cut`).
CheckFileCalls ParseCheckFile(std::string_view bytes);

}  // namespace corvane::check
