// The journal's lines: the UTC time, the four fields quoted as RFC 4180 says, the outcome; and the
// lines a locked file kept, written in their order by the next append.
#include <gtest/gtest.h>

#include "app/save_journal.h"
#include "fakes/fake_file_store.h"

namespace corvane::app {
namespace {

using entry::SaveResult;

// Pins down the journal's bytes in two steps, first as text alone and then as a file.
// QuotedCsvField and JournalLine are compared with tables of input and exact output, with no disk
// involved. SaveJournal then appends ready-made lines to a fake disk whose set of locked paths
// turns appends away, which shows how refused lines wait in memory until an append gets through.
struct Quoting {
    std::u16string text;
    std::string quoted;
};

// Quotes go round every field, even an empty or plain one, and a line break inside is kept as it
// is. The text leaves as UTF-8: U+00C4 becomes the two bytes C3 84.
TEST(SaveJournal, EachFieldIsQuotedWithItsQuotesDoubled) {
    const std::vector<Quoting> cases = {
        {u"DL1ABC", "\"DL1ABC\""},
        {u"", "\"\""},
        {u"A,B", "\"A,B\""},
        {u"5\"9\"9", "\"5\"\"9\"\"9\""},
        {u"\"", "\"\"\"\""},
        {u"A\r\nB", "\"A\r\nB\""},
        {u"A\nB", "\"A\nB\""},
        {u"\u00c4", "\"\xc3\x84\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(QuotedCsvField(text), quoted);
}

struct Line {
    platform::UtcTime time;
    entry::EntryTexts texts;
    SaveResult result;
    std::string line;
};

TEST(SaveJournal, ALineHoldsTheTimeTheFourFieldsAndTheOutcome) {
    const std::vector<Line> cases = {
        {{2026, 12, 16, 20, 41, 7}, {u"DL1ABC", u"599", u"OK1XYZ", u"012"}, SaveResult::Saved,
         "2026-12-16T20:41:07Z,\"DL1ABC\",\"599\",\"OK1XYZ\",\"012\",saved\r\n"},
        {{2027, 1, 2, 3, 4, 5}, {u"DL1ABC", u"599", u"OK1XYZ", u""}, SaveResult::MayHaveBeenSaved,
         "2027-01-02T03:04:05Z,\"DL1ABC\",\"599\",\"OK1XYZ\",\"\",may have been saved\r\n"},
        {{2026, 12, 31, 23, 59, 59}, {u"A,B", u"\"1\"", u"X\r\nY", u"2"}, SaveResult::NotSaved,
         "2026-12-31T23:59:59Z,\"A,B\",\"\"\"1\"\"\",\"X\r\nY\",\"2\",not saved\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(JournalLine(c.time, c.texts, c.result), c.line);
}

constexpr char16_t kJournal[] = u"C:\\Radio\\corvane-journal.csv";

TEST(SaveJournal, ALockedFileKeepsItsLinesForTheNextAppendInTheirOrder) {
    fakes::FakeFileStore disk;
    SaveJournal journal(disk, kJournal);
    EXPECT_EQ(journal.Append("one\r\n"), platform::FileResult::Done);
    disk.locked.insert(kJournal);
    EXPECT_EQ(journal.Append("two\r\n"), platform::FileResult::Locked);
    EXPECT_EQ(journal.Append("three\r\n"), platform::FileResult::Locked);
    EXPECT_TRUE(journal.HasWaiting());
    disk.locked.clear();
    EXPECT_EQ(journal.Append("four\r\n"), platform::FileResult::Done);
    EXPECT_FALSE(journal.HasWaiting());
    // The header stands once, before the first line, and the two refused lines come ahead of the
    // one whose append succeeded.
    EXPECT_EQ(disk.Bytes(kJournal), std::string(kJournalHeader) + "one\r\ntwo\r\nthree\r\nfour\r\n");
    // Nothing waits, so nothing more is written.
    EXPECT_EQ(journal.AppendWaiting(), platform::FileResult::Done);
    EXPECT_EQ(disk.appends, 4);
}

}  // namespace
}  // namespace corvane::app
