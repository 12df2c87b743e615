// The journal of saves "corvane-journal.csv": one CSV line per save tried, appended and flushed,
// and kept in memory while the file is locked until a later append takes it.
#pragma once

#include <string>
#include <string_view>

#include "entry/entry_record.h"
#include "platform/file_store.h"
#include "platform/utc_clock.h"

namespace corvane::app {

inline constexpr std::u16string_view kJournalName = u"corvane-journal.csv";
inline constexpr std::string_view kJournalHeader = "utc,heard_call,heard_number,worked_call,worked_number,outcome\r\n";

// 2026-12-16T20:41:07Z
std::string IsoUtc(const platform::UtcTime& time);
// The text in double quotes, each double quote in it doubled (RFC 4180).
std::string QuotedCsvField(std::u16string_view text);
std::string_view OutcomeText(entry::SaveResult result);
// One line of the journal, with its "\r\n".
std::string JournalLine(const platform::UtcTime& time, const entry::EntryTexts& texts, entry::SaveResult result);

class SaveJournal {
public:
    SaveJournal(platform::FileStore& files, std::u16string path) : files_(files), path_(std::move(path)) {}

    // Appends the lines still waiting and this one in one write. A locked file keeps them all for the
    // next append; a refused one too, so that a later Append may still take them.
    platform::FileResult Append(std::string line);
    // The lines still waiting, if any, without a new one.
    platform::FileResult AppendWaiting();
    bool HasWaiting() const { return !waiting_.empty(); }

private:
    platform::FileStore& files_;
    std::u16string path_;
    std::string waiting_;
};

}  // namespace corvane::app
