// A disk in memory for Corvane's own files, which can refuse, be locked, or lose the process between
// any two of its steps.
#include "fakes/fake_file_store.h"

namespace corvane::fakes {

using platform::FileResult;

// Files are byte strings in a map, and a write is split into steps so that it can be cut short
// between them. Writers ask Refusal first, then Step before each change; once the allowed steps
// are used up, every later change is refused, while reads go on working.
bool FakeFileStore::Step() {
    if (!stepsBeforeKill) return true;
    if (*stepsBeforeKill == 0) return false;
    --*stepsBeforeKill;
    return true;
}

std::optional<FileResult> FakeFileStore::Refusal(std::u16string_view path) const {
    if (refuseWrites) return FileResult::Refused;
    if (locked.count(path) != 0) return FileResult::Locked;
    return std::nullopt;
}

FileResult FakeFileStore::WriteWhole(std::u16string_view path, std::string_view bytes) {
    if (const auto refusal = Refusal(path)) return *refusal;
    const std::u16string name(path);
    if (!Step()) return FileResult::Refused;
    disk[name].clear();
    if (!Step()) return FileResult::Refused;
    // For "ABCDE", no steps allowed leaves the old file, one leaves it empty, two leave "AB" and
    // three the whole.
    disk[name] = std::string(bytes.substr(0, bytes.size() / 2));
    if (!Step()) return FileResult::Refused;
    disk[name] = std::string(bytes);
    return FileResult::Done;
}

std::optional<std::string> FakeFileStore::Read(std::u16string_view path, std::size_t maxBytes) {
    const auto bytes = Bytes(path);
    // A file over the limit reads as absent, not cut short.
    if (!bytes || bytes->size() > maxBytes) return std::nullopt;
    return bytes;
}

FileResult FakeFileStore::Append(std::u16string_view path, std::string_view headerWhenEmpty, std::string_view bytes) {
    ++appends;
    if (const auto refusal = Refusal(path)) return *refusal;
    if (!Step()) return FileResult::Refused;
    std::string& file = disk[std::u16string(path)];
    // A last line left without its newline is ended first, so the new bytes start a line of their
    // own.
    if (file.empty()) file += headerWhenEmpty;
    else if (file.back() != '\n') file += "\r\n";
    file += bytes;
    return FileResult::Done;
}

std::optional<std::string> FakeFileStore::Bytes(std::u16string_view path) const {
    const auto file = disk.find(path);
    if (file == disk.end()) return std::nullopt;
    return file->second;
}

}  // namespace corvane::fakes
