// The check file and its lookups: whatever the bytes, the parser keeps exactly the trimmed lines that
// are calls, upper case, sorted and each once; and both lists of a lookup are what a plain walk over
// every call, with an edit distance worked out in full, finds in the order stated.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "check/call_index.h"
#include "check/check_file.h"
#include "entry/word_kind.h"
#include "fuzz_input.h"
#include "text/ascii.h"

namespace corvane::fuzz {
namespace {

bool IsCallCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/'; }

// The model: every line between CR and LF bytes, blanks off both ends, taken when it is a call.
std::set<std::string> CallsOf(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::set<std::string> calls;
    std::string line;
    auto take = [&] {
        std::size_t begin = 0, end = line.size();
        while (begin < end && static_cast<unsigned char>(line[begin]) <= ' ') ++begin;
        while (end > begin && static_cast<unsigned char>(line[end - 1]) <= ' ') --end;
        std::string call;
        for (std::size_t i = begin; i < end; ++i) {
            call += static_cast<char>(ascii::ToUpper(static_cast<unsigned char>(line[i])));
        }
        line.clear();
        if (!std::all_of(call.begin(), call.end(), IsCallCharacter)) return;
        if (entry::HasCallsignShape(std::u16string(call.begin(), call.end()))) calls.insert(call);
    };
    for (const char c : bytes) {
        if (c == '\r' || c == '\n') take();
        else line += c;
    }
    take();
    return calls;
}

std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string_view> FirstOf(std::vector<std::string_view> calls) {
    if (calls.size() > check::kMostListed) calls.resize(check::kMostListed);
    return calls;
}

void CheckLookup(const std::vector<std::string>& calls, std::u16string_view typed) {
    const check::CallIndex index(calls);
    FUZZ_CHECK(index.Size() == calls.size());
    const check::CheckLookup found = index.Lookup(typed);
    if (typed.size() < check::kShortestTyped) {
        FUZZ_CHECK(found.containing.empty() && found.oneOff.empty());
        return;
    }
    std::string text;
    for (const char16_t c : typed) {
        const char16_t upper = ascii::ToUpper(c);
        text += upper < 0x80 && IsCallCharacter(static_cast<char>(upper)) ? static_cast<char>(upper) : '?';
    }
    std::vector<std::tuple<std::size_t, std::size_t, std::string_view>> containing;
    std::vector<std::tuple<int, std::string_view>> oneOff;
    for (const std::string& call : calls) {
        const std::size_t at = call.find(text);
        if (at != std::string::npos) containing.emplace_back(at, call.size(), call);
        else if (Distance(text, call) == 1) oneOff.emplace_back(call.size() == text.size() ? 0 : call.size() > text.size() ? 1 : 2, call);
    }
    std::sort(containing.begin(), containing.end());
    std::sort(oneOff.begin(), oneOff.end());
    std::vector<std::string_view> containingCalls, oneOffCalls;
    for (const auto& [at, length, call] : containing) containingCalls.push_back(call);
    for (const auto& [kind, call] : oneOff) oneOffCalls.push_back(call);
    FUZZ_CHECK(found.containing == FirstOf(containingCalls));
    FUZZ_CHECK(found.oneOff == FirstOf(oneOffCalls));
}

}  // namespace
}  // namespace corvane::fuzz

// The input's first line (up to 20 bytes, as decoded text) is what is typed; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane;
    const std::string_view bytes(reinterpret_cast<const char*>(input), size);
    const std::size_t lineEnd = std::min<std::size_t>(bytes.find('\n'), 20);
    const std::size_t typedEnd = std::min(lineEnd, bytes.size());
    const std::u16string typed = fuzz::TextOf(std::span<const std::uint8_t>(input, typedEnd));
    const std::string_view file = bytes.substr(std::min(typedEnd + 1, bytes.size()));

    const check::CheckFileCalls parsed = check::ParseCheckFile(file);
    FUZZ_CHECK(!parsed.cut);
    FUZZ_CHECK(std::adjacent_find(parsed.calls.begin(), parsed.calls.end(), std::greater_equal<>()) == parsed.calls.end());
    const std::set<std::string> model = fuzz::CallsOf(file);
    FUZZ_CHECK(std::equal(parsed.calls.begin(), parsed.calls.end(), model.begin(), model.end()));
    fuzz::CheckLookup(parsed.calls, typed);
    return 0;
}
