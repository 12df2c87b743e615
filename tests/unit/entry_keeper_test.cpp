// The entry kept through a crash and the journal of saves, over the whole application core: Corvane
// started again on the disk a killed one left, a normal close, each save's line, a folder that refuses
// writes and a journal held open by a spreadsheet.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/entry_keeper.h"
#include "app/save_journal.h"
#include "fakes/app_core_over_fakes.h"
#include "fakes/fake_logger_tree.h"

namespace corvane::app {
namespace {

using fields::Field;
using platform::FileResult;

constexpr char16_t kFolder[] = u"C:\\Radio\\";
constexpr char16_t kJournal[] = u"C:\\Radio\\corvane-journal.csv";
const std::string kEntryLine = "2026-12-16T20:41:07Z,\"DL1ABC\",\"599\",\"OK1XYZ\",\"012\",";

struct Desk : fakes::AppCoreOverFakes {
    fakes::LoggerTree tree = fakes::BuildLoggerTree(desktop);

    void Fill() {
        window.Type(core.Panel(), Field::CallHRD, u"dl1abc");
        window.Type(core.Panel(), Field::NR1, u"599");
        window.Type(core.Panel(), Field::CallWKD, u"ok1xyz");
        window.Type(core.Panel(), Field::NR2, u"012");
    }
    entry::EntryTexts Fields() {
        return {window.FieldText(Field::CallHRD), window.FieldText(Field::NR1), window.FieldText(Field::CallWKD),
                window.FieldText(Field::NR2)};
    }
    std::vector<std::u16string> BoxTexts() const {
        std::vector<std::u16string> texts;
        for (const auto& box : shell.boxes) texts.push_back(box.text);
        return texts;
    }
};

class EntryKeeperTest : public ::testing::Test {
protected:
    // Corvane started again beside a fresh logger, on the disk the last run left as it was.
    Desk& StartAgain() {
        auto next = std::make_unique<Desk>();
        next->files.disk = first->files.disk;
        second = std::move(next);
        second->core.FormCreate();
        return *second;
    }
    std::string Journal(Desk& run) const { return run.files.Bytes(kJournal).value_or("(none)"); }

    std::unique_ptr<Desk> first = std::make_unique<Desk>();
    std::unique_ptr<Desk> second;
};

TEST_F(EntryKeeperTest, AnEntryKilledInTheMiddleComesBackInDoubtAndReachesTheLogger) {
    first->core.FormCreate();
    first->core.Timer1Timer();
    first->window.Type(first->core.Panel(), Field::CallHRD, u"dl1abc");
    first->window.Type(first->core.Panel(), Field::NR1, u"59");
    // Killed here: no close.

    Desk& run = StartAgain();
    const entry::EntryTexts typed{u"DL1ABC", u"59", u"", u""};
    EXPECT_EQ(run.Fields(), typed);
    for (Field field : {Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2}) {
        EXPECT_EQ(run.core.Panel().FieldLight(field), entry::Light::InDoubt) << static_cast<int>(field);
    }
    run.core.Timer1Timer();
    run.core.Timer1Timer();
    EXPECT_EQ(run.desktop.TextOf(run.tree.heardCall), u"DL1ABC");
    EXPECT_EQ(run.desktop.TextOf(run.tree.heardNumber), u"59");
    EXPECT_TRUE(run.shell.boxes.empty());
}

TEST_F(EntryKeeperTest, AnEntryComesBackAgainWhenTheRunThatRestoredItIsKilledToo) {
    first->core.FormCreate();
    first->Fill();
    StartAgain();
    first = std::move(second);  // killed again before a change
    EXPECT_EQ(StartAgain().Fields(), (entry::EntryTexts{u"DL1ABC", u"599", u"OK1XYZ", u"012"}));
}

TEST_F(EntryKeeperTest, ANormalCloseStartsEmpty) {
    first->core.FormCreate();
    first->Fill();
    first->core.FormClose();
    ASSERT_TRUE(first->window.ended);
    EXPECT_EQ(StartAgain().Fields(), entry::EntryTexts{});
}

TEST_F(EntryKeeperTest, ACloseThatCouldNotWriteTheSettingsKeepsTheEntryForACrash) {
    first->core.FormCreate();
    first->Fill();
    first->profile.RefuseWrites();
    first->core.FormClose();
    ASSERT_FALSE(first->window.ended);
    EXPECT_EQ(StartAgain().Fields(), (entry::EntryTexts{u"DL1ABC", u"599", u"OK1XYZ", u"012"}));
}

TEST_F(EntryKeeperTest, KilledAfterTheLoggerSavedButBeforeTheFieldsWereClearedItStartsEmpty) {
    Desk& run = *first;
    run.core.FormCreate();
    run.core.Timer1Timer();
    run.Fill();
    // The disk as it is when the first clear reaches the logger: the save is done, no clear is kept yet.
    std::optional<std::map<std::u16string, std::string, std::less<>>> atKill;
    run.desktop.OnMessage(run.tree.heardCall, [&](const fakes::FakeDesktop::Message& m) {
        if (m.kind == fakes::FakeDesktop::Kind::SetText && m.text.empty() && !atKill) atKill = run.files.disk;
    });
    run.core.Panel().Save();
    ASSERT_TRUE(atKill);
    run.files.disk = *atKill;
    EXPECT_EQ(StartAgain().Fields(), entry::EntryTexts{});
    EXPECT_EQ(Journal(*second), std::string(kJournalHeader) + kEntryLine + "saved\r\n");
}

// A state dropped for a newer one must not make the next write go over the file the last one went to:
// a power loss in the middle of that write would leave no whole state at all.
TEST_F(EntryKeeperTest, WritesAlternateBetweenTheTwoFilesWhateverWasDropped) {
    Desk& run = *first;
    run.core.FormCreate();  // the first state, written at once
    run.background.holding = true;
    run.window.Type(run.core.Panel(), Field::CallHRD, u"dl");  // two states posted, the first dropped
    run.background.RunWaiting();
    for (const char16_t* name : {u"C:\\Radio\\corvane-entry-1.state", u"C:\\Radio\\corvane-entry-2.state"}) {
        EXPECT_TRUE(run.files.Bytes(name).has_value()) << "each file holds one of the last two states";
    }
    EXPECT_EQ(StartAgain().Fields(), (entry::EntryTexts{u"DL", u"", u"", u""}));
}

// Each outcome of a save writes its line before the fields are cleared.
struct SaveCase {
    const char* name;
    void (*arrange)(Desk&);
    std::string outcome;
};

class EntryKeeperSave : public EntryKeeperTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(EntryKeeperSave, WritesOneLineWithItsOutcome) {
    Desk& run = *first;
    run.core.FormCreate();
    run.core.Timer1Timer();
    run.Fill();
    GetParam().arrange(run);
    run.core.Panel().Save();
    EXPECT_EQ(Journal(run), std::string(kJournalHeader) + kEntryLine + GetParam().outcome + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    EachOutcome, EntryKeeperSave,
    ::testing::Values(SaveCase{"Saved", [](Desk&) {}, "saved"},
                      SaveCase{"NotAnswered", [](Desk& r) { r.desktop.SetAnswering(r.tree.saveToolBar, false); },
                               "may have been saved"},
                      SaveCase{"NoNewQsoWindow", [](Desk& r) { r.desktop.Destroy(r.tree.newQso); }, "not saved"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryKeeperTest, AMissingValueWarningWritesNoLine) {
    first->core.FormCreate();
    first->window.Type(first->core.Panel(), Field::CallHRD, u"dl1abc");
    first->core.Panel().Save();
    EXPECT_EQ(first->shell.boxes.size(), 1u);
    EXPECT_EQ(first->files.Bytes(kJournal), std::nullopt);
}

TEST_F(EntryKeeperTest, AFolderThatRefusesWritesIsToldOnceAtStartAndCorvaneWorksOn) {
    Desk& run = *first;
    run.files.refuseWrites = true;
    run.core.FormCreate();
    EXPECT_TRUE(run.shell.boxes.empty());  // the window is not shown yet
    run.core.Timer1Timer();
    EXPECT_EQ(run.BoxTexts(), std::vector<std::u16string>{CannotKeepText(kFolder)});
    run.Fill();
    run.core.Panel().Save();
    run.core.Timer1Timer();
    EXPECT_EQ(run.shell.boxes.size(), 1u);
    EXPECT_EQ(run.Fields(), entry::EntryTexts{});  // saved and cleared as ever
    EXPECT_EQ(run.files.appends, 0);
    EXPECT_TRUE(run.files.disk.empty());
}

TEST_F(EntryKeeperTest, AFolderThatStopsTakingWritesIsToldOnceAtTheFirstFailure) {
    Desk& run = *first;
    run.core.FormCreate();
    run.core.Timer1Timer();
    run.files.refuseWrites = true;
    run.window.Type(run.core.Panel(), Field::CallHRD, u"dl1abc");
    EXPECT_TRUE(run.shell.boxes.empty());  // not in the middle of typing
    run.core.Timer1Timer();
    EXPECT_EQ(run.BoxTexts(), std::vector<std::u16string>{CannotKeepText(kFolder)});
    const int posted = run.background.posted;
    run.Fill();
    run.core.Panel().Save();
    run.core.Timer1Timer();
    EXPECT_EQ(run.shell.boxes.size(), 1u);
    EXPECT_EQ(run.background.posted, posted);  // nothing more is tried
    EXPECT_EQ(run.files.appends, 0);
}

TEST_F(EntryKeeperTest, ALockedJournalIsWrittenAtTheNextSaveWithNoLineDropped) {
    Desk& run = *first;
    run.core.FormCreate();
    run.core.Timer1Timer();
    run.files.locked.insert(kJournal);
    run.Fill();
    run.core.Panel().Save();
    EXPECT_EQ(run.files.Bytes(kJournal), std::nullopt);
    EXPECT_TRUE(run.shell.boxes.empty());

    run.files.locked.clear();
    run.clock.now.second = 9;
    run.Fill();
    run.core.Panel().Save();
    std::string second = kEntryLine;
    second.replace(second.find(":07Z"), 4, ":09Z");
    EXPECT_EQ(Journal(run), std::string(kJournalHeader) + kEntryLine + "saved\r\n" + second + "saved\r\n");
}

TEST_F(EntryKeeperTest, ALockedJournalIsTriedOnceMoreAtANormalClose) {
    Desk& run = *first;
    run.core.FormCreate();
    run.core.Timer1Timer();
    run.files.locked.insert(kJournal);
    run.Fill();
    run.core.Panel().Save();
    run.files.locked.clear();
    run.core.FormClose();
    EXPECT_EQ(Journal(run), std::string(kJournalHeader) + kEntryLine + "saved\r\n");
}

}  // namespace
}  // namespace corvane::app
