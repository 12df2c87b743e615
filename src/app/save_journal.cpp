// The journal of saves "corvane-journal.csv": one CSV line per save tried, appended and flushed,
// and kept in memory while the file is locked until a later append takes it.
#include "app/save_journal.h"

#include <cstdio>

#include "app/utf8_text.h"

namespace corvane::app {

std::string IsoUtc(const platform::UtcTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string QuotedCsvField(std::u16string_view text) {
    std::string quoted = "\"";
    for (char c : ToUtf8(text)) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string_view OutcomeText(entry::SaveResult result) {
    switch (result) {
        case entry::SaveResult::Saved: return "saved";
        case entry::SaveResult::MayHaveBeenSaved: return "may have been saved";
        case entry::SaveResult::NotSaved: return "not saved";
    }
    return "not saved";
}

std::string JournalLine(const platform::UtcTime& time, const entry::EntryTexts& texts, entry::SaveResult result) {
    std::string line = IsoUtc(time);
    for (const auto& text : texts) line += "," + QuotedCsvField(text);
    line += ",";
    line += OutcomeText(result);
    return line + "\r\n";
}

platform::FileResult SaveJournal::Append(std::string line) {
    waiting_ += line;
    return AppendWaiting();
}

platform::FileResult SaveJournal::AppendWaiting() {
    if (waiting_.empty()) return platform::FileResult::Done;
    const platform::FileResult result = files_.Append(path_, kJournalHeader, waiting_);
    if (result == platform::FileResult::Done) waiting_.clear();
    return result;
}

}  // namespace corvane::app
