// In-memory profile store and executable path for tests, answering as the Win32 functions do.
#include "fakes/fake_profile.h"

#include <algorithm>

namespace corvane::fakes {
namespace {

// Folds only A to Z, so names that differ in the case of any other letter stay separate keys.
std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return folded;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The value as the real read returns it from a "key=value" line.
std::u16string AsRead(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // The length check keeps a lone quote from matching itself as both ends. One pair goes and
    // blanks inside it stay: "  ' a '  " reads as " a ".
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return std::u16string(text);
}

// The buffer size counts the terminator, so "12345" with size 4 gives "123". Size 0 is handled
// apart because subtracting 1 would wrap round to a huge room.
std::u16string CutToBuffer(std::u16string text, std::size_t bufferSize) {
    const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
    if (text.size() > room) text.resize(room);
    return text;
}

}  // namespace

// Every access to the store builds its key here; a lookup that skipped the folding would miss
// entries.
FakeProfile::Name FakeProfile::Fold(std::u16string_view file, std::u16string_view section,
                                    std::u16string_view key) {
    return {FoldCase(file), FoldCase(section), FoldCase(key)};
}

std::u16string FakeProfile::ReadString(std::u16string_view file, std::u16string_view section,
                                       std::u16string_view key, std::u16string_view fallback,
                                       std::size_t bufferSize) {
    calls_.push_back({CallKind::Read, std::u16string(file), std::u16string(section), std::u16string(key), {}});
    const auto found = store_.find(Fold(file, section, key));
    // The fallback skips AsRead and keeps its blanks and quotes, but is cut to the buffer like a
    // stored value.
    const std::u16string text = found == store_.end() ? std::u16string(fallback) : AsRead(found->second);
    return CutToBuffer(text, bufferSize);
}

bool FakeProfile::WriteString(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                              std::u16string_view value) {
    // Refusal for one key ignores the file: it applies to that section and key in every file.
    const bool refused = refuseAll_ || refusedKeys_.count({FoldCase(section), FoldCase(key)}) != 0;
    // Logged before the refusal returns, so refused attempts appear in Calls() too, with names in
    // the caller's spelling.
    calls_.push_back({CallKind::Write, std::u16string(file), std::u16string(section), std::u16string(key),
                      std::u16string(value), refused});
    if (refused) return false;
    // Stored untouched, since stripping happens on reading; Stored() therefore still shows quotes
    // that ReadString removes.
    store_[Fold(file, section, key)] = std::u16string(value);
    return true;
}

// Only logged: writes reach the store at once, so nothing is pending.
void FakeProfile::Flush(std::u16string_view file) {
    calls_.push_back({CallKind::Flush, std::u16string(file), {}, {}, {}});
}

void FakeProfile::Set(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                      std::u16string_view text) {
    // Bypasses the refusal checks, so a test can still change the file after RefuseWrites().
    store_[Fold(file, section, key)] = std::u16string(text);
}

std::optional<std::u16string> FakeProfile::Stored(std::u16string_view file, std::u16string_view section,
                                                  std::u16string_view key) const {
    const auto found = store_.find(Fold(file, section, key));
    if (found == store_.end()) return std::nullopt;
    return found->second;
}

void FakeProfile::RefuseWritesTo(std::u16string_view section, std::u16string_view key) {
    refusedKeys_.insert({FoldCase(section), FoldCase(key)});
}

// Includes reads that returned the fallback.
std::size_t FakeProfile::ReadCount() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& call) { return call.kind == CallKind::Read; }));
}

std::u16string FakeModulePath::ExecutablePath(std::size_t bufferSize) {
    return CutToBuffer(path_, bufferSize);
}

}  // namespace corvane::fakes
