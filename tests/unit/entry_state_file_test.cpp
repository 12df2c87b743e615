// The entry's state file: every text comes back as written, a damaged file is no state, and a write
// cut off between any two of its steps leaves the old state or the new one.
#include <gtest/gtest.h>

#include "app/entry_state_file.h"
#include "fakes/fake_file_store.h"

namespace corvane::app {
namespace {

constexpr char16_t kFolder[] = u"C:\\Radio\\";

EntryState State(std::uint64_t sequence, entry::EntryTexts texts, bool closed = false) {
    return {sequence, closed, std::move(texts)};
}

TEST(EntryStateFile, EveryTextComesBackAsWritten) {
    const std::vector<EntryState> states = {
        State(1, {u"", u"", u"", u""}),
        State(2, {u"DL1ABC", u"599", u"OK1XYZ", u"012"}, true),
        State(3, {u"A\r\nB", u"12:3", u"\r\n", u"check 00000000"}),
        State(4, {u"\u00c4\u00d6", u"\U0001F600", u"\xD800", u"X\xDC00Y"}),
        State(18446744073709551615ull, {u"\"Q\"", u",", u"0", u"5NN"}),
    };
    for (const EntryState& state : states) {
        EXPECT_EQ(DecodeEntryState(EncodeEntryState(state)), state) << EncodeEntryState(state);
    }
}

TEST(EntryStateFile, AnyDamagedOrCutByteMakesNoState) {
    const std::string whole = EncodeEntryState(State(7, {u"DL1ABC", u"599", u"OK1XYZ", u"012"}));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        EXPECT_EQ(DecodeEntryState(damaged), std::nullopt) << "byte " << at;
        EXPECT_EQ(DecodeEntryState(whole.substr(0, at)), std::nullopt) << "cut at " << at;
    }
}

// Steps of one write on the fake disk: the older file emptied, half its bytes, the rest with the flush.
struct CutWrite {
    int stepsDone;
    bool newStateWhole;  // the new state is what comes back
};

class EntryStateCutWrite : public ::testing::TestWithParam<CutWrite> {};

TEST_P(EntryStateCutWrite, LeavesTheOldStateOrTheNew) {
    fakes::FakeFileStore disk;
    const EntryState older = State(1, {u"D", u"", u"", u""});
    const EntryState old = State(2, {u"DL1ABC", u"", u"", u""});
    const EntryState next = State(3, {u"DL1ABC", u"599", u"", u""});
    ASSERT_EQ(WriteEntryState(disk, kFolder, older), platform::FileResult::Done);
    ASSERT_EQ(WriteEntryState(disk, kFolder, old), platform::FileResult::Done);
    disk.stepsBeforeKill = GetParam().stepsDone;
    WriteEntryState(disk, kFolder, next);

    disk.stepsBeforeKill.reset();  // the next start
    const auto read = ReadEntryState(disk, kFolder);
    EXPECT_EQ(read, GetParam().newStateWhole ? next : old);
    // The run after the start goes on from what it read, whatever the cut left.
    ASSERT_TRUE(read);
    const EntryState after = State(read->sequence + 1, {u"", u"", u"", u""}, true);
    ASSERT_EQ(WriteEntryState(disk, kFolder, after), platform::FileResult::Done);
    EXPECT_EQ(ReadEntryState(disk, kFolder), after);
}

INSTANTIATE_TEST_SUITE_P(EachStep, EntryStateCutWrite,
                         ::testing::Values(CutWrite{0, false}, CutWrite{1, false}, CutWrite{2, false},
                                           CutWrite{3, true}),
                         [](const auto& info) { return "AfterStep" + std::to_string(info.param.stepsDone); });

TEST(EntryStateFile, TheFirstWriteCutOffLeavesNoStateOrTheNew) {
    for (int steps = 0; steps <= 3; ++steps) {
        fakes::FakeFileStore disk;
        const EntryState first = State(1, {u"DL1ABC", u"", u"", u""});
        disk.stepsBeforeKill = steps;
        WriteEntryState(disk, kFolder, first);
        disk.stepsBeforeKill.reset();
        EXPECT_EQ(ReadEntryState(disk, kFolder), steps >= 3 ? std::optional(first) : std::nullopt) << steps;
    }
}

}  // namespace
}  // namespace corvane::app
