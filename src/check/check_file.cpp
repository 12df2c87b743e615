// A check file in the common MASTER.SCP format, read into its calls.
#include "check/check_file.h"

#include <algorithm>
#include <array>

#include "entry/word_kind.h"
#include "text/ascii.h"

namespace corvane::check {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char byte) { return static_cast<unsigned char>(byte) <= ' '; }

std::string_view TrimmedLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

// The call a trimmed line holds, in upper case; empty when it holds none.
std::string CallOf(std::string_view line) {
    if (line.empty() || line.front() == '#' || line.size() > entry::kLongestCall) return {};
    std::array<char16_t, entry::kLongestCall> wide{};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // A byte of 128 or more is no ASCII letter, whatever the file's encoding.
        wide[i] = byte < 0x80 ? ascii::ToUpper(static_cast<char16_t>(byte)) : u'\x80';
    }
    const std::u16string_view call(wide.data(), line.size());
    if (!entry::HasCallsignShape(call)) return {};
    return std::string(call.begin(), call.end());
}

}  // namespace

CheckFileCalls ParseCheckFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    CheckFileCalls result;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = bytes.size();
        std::string call = CallOf(TrimmedLine(bytes.substr(begin, end - begin)));
        begin = end + 1;
        if (call.empty()) continue;
        if (result.calls.size() == kMostCalls) {
            result.cut = true;
            break;
        }
        result.calls.push_back(std::move(call));
    }
    std::sort(result.calls.begin(), result.calls.end());
    result.calls.erase(std::unique(result.calls.begin(), result.calls.end()), result.calls.end());
    return result;
}

}  // namespace corvane::check
