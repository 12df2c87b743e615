// The entry in progress on disk, so that it outlives a crash: its encoding with a check, and two files
// written in turn, so that a write cut off at any point leaves the old state or the new one whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entry/entry_record.h"
#include "platform/file_store.h"

namespace corvane::app {

// Even sequences go to the first, odd ones to the second.
inline constexpr std::u16string_view kEntryStateNames[] = {u"corvane-entry-1.state", u"corvane-entry-2.state"};

struct EntryState {
    std::uint64_t sequence = 0;  // grows with every write, so the newer of two whole files is known
    bool closedNormally = false;
    entry::EntryTexts texts;
    bool operator==(const EntryState&) const = default;
};

std::string EncodeEntryState(const EntryState& state);
// Nothing unless the bytes are one whole state whose check matches.
std::optional<EntryState> DecodeEntryState(std::string_view bytes);

// Writes the state over the older of the two files (the one its sequence names): the newer, flushed
// when it was written, stays whole whatever becomes of this write. A killed process's write is kept
// once written, before its flush: what a kill can take is the open and the write alone.
platform::FileResult WriteEntryState(platform::FileStore& files, std::u16string_view folder, const EntryState& state);
// The newer whole state of the two files.
std::optional<EntryState> ReadEntryState(platform::FileStore& files, std::u16string_view folder);

}  // namespace corvane::app
