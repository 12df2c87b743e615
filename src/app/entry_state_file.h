// The entry in progress on disk, so that it outlives a crash: its encoding with a check, and the
// write that leaves the old state or the new one whole, whenever it is cut off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entry/entry_record.h"
#include "platform/file_store.h"

namespace corvane::app {

inline constexpr std::u16string_view kEntryStateName = u"corvane-entry.state";
inline constexpr std::u16string_view kEntryStateNewName = u"corvane-entry.state.new";

struct EntryState {
    std::uint64_t sequence = 0;  // grows with every write, so the newer of two whole files is known
    bool closedNormally = false;
    entry::EntryTexts texts;
    bool operator==(const EntryState&) const = default;
};

std::string EncodeEntryState(const EntryState& state);
// Nothing unless the bytes are one whole state whose check matches.
std::optional<EntryState> DecodeEntryState(std::string_view bytes);

// Writes the state beside the old one, then puts it in the old one's place.
platform::FileResult WriteEntryState(platform::FileStore& files, std::u16string_view folder, const EntryState& state);
// The newer whole state of the two files: a write cut off before its replace leaves the old file
// whole, one cut off after its own file was flushed leaves that one whole.
std::optional<EntryState> ReadEntryState(platform::FileStore& files, std::u16string_view folder);

}  // namespace corvane::app
