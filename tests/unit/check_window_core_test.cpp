// The check window's logic over a window in memory: silent without a check file, the lists while a
// callsign field is typed, the status line, and a pick into the field typed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "check/check_window_core.h"
#include "fakes/fake_check_view.h"
#include "fakes/fake_file_stamps.h"
#include "fakes/fake_file_store.h"
#include "fakes/fake_worker.h"
#include "fakes/recording_field_setter.h"

namespace corvane::check {
namespace {

using fields::Field;
using Rows = fakes::FakeCheckView::Rows;

using fakes::RecordingFieldSetter;

constexpr std::u16string_view kPath = u"C:\\Radio\\MASTER.SCP";

// Members are built in the order declared, and the later ones are handed the earlier ones: the
// loader gets the worker, stamps and files, and the core gets the view, fields and loader. Keep
// the core last, or it would be built on objects that do not exist yet.
class CheckWindowTest : public ::testing::Test {
protected:
    // Changes the file without telling the core, so a test must call Tick before it can expect new
    // lists.
    void Write(const std::string& bytes) { fakes::Write(files, stamps, kPath, bytes); }
    // Set, and read by the first tick.
    void Load(const std::string& bytes) {
        // The file is written before the tick; a tick with no file there ends in the "not found"
        // line instead.
        Write(bytes);
        core.SetCheckFile(std::u16string(kPath));
        core.Tick();
    }
    // Types `call` one character after another into the field, as the panel reports each change.
    void Type(Field field, std::u16string_view call) {
        // DL1 is reported as D, DL, DL1. The count starts at 1, so an empty text is never reported
        // here; tests that empty a field call FieldChanged themselves.
        for (std::size_t n = 1; n <= call.size(); ++n) core.FieldChanged(field, call.substr(0, n));
    }

    fakes::FakeFileStore files;
    fakes::FakeFileStamps stamps{files};
    fakes::FakeWorker worker;
    CheckLoader loader{worker, stamps, files};
    fakes::FakeCheckView view;
    RecordingFieldSetter fields;
    CheckWindowCore core{view, fields, loader};
};

// Five calls, since the line starting with # is not counted. XDL1AB is there to show that a match
// may begin inside a call, and DL1ABC, DL1ABD and DL2ABC lie one character apart from their
// neighbour.
const std::string kScp = "# MASTER.SCP\nDL1ABC\nDL1ABD\nDL2ABC\nQQ9QQ\nXDL1AB\n";

TEST_F(CheckWindowTest, WithoutACheckFileNothingIsReadAndNothingShown) {
    // The file does exist under kPath, so the zeros below come from the empty path and not from a
    // missing file.
    Write(kScp);
    core.SetCheckFile(u"");
    Type(Field::CallHRD, u"DL1ABC");
    core.Tick();
    core.Tick();
    // Neither counter can go down to cancel the other, so a sum of 0 means that both lists and
    // status were left alone.
    EXPECT_EQ(view.shown + view.statusShown, 0);
    EXPECT_EQ(worker.posted, 0);
    EXPECT_EQ(stamps.stamped, 0);
}

TEST_F(CheckWindowTest, TheListsFollowTheTypedCallFromItsSecondCharacter) {
    Write(kScp);
    core.SetCheckFile(std::u16string(kPath));
    // Setting the path only announces the read; the count appears after the tick that follows.
    EXPECT_EQ(view.status, u"Reading the check file ...");
    core.Tick();
    EXPECT_EQ(view.status, u"5 calls in the check file");
    core.FieldChanged(Field::CallHRD, u"D");
    EXPECT_EQ(view.shown, 0) << "one character shows nothing";
    core.FieldChanged(Field::CallHRD, u"DL");
    // DL is found at the start of three calls and in the middle of XDL1AB; QQ9QQ does not hold it.
    EXPECT_EQ(view.Containing(), (Rows{u"DL1ABC", u"DL1ABD", u"DL2ABC", u"XDL1AB"}));
    core.FieldChanged(Field::CallHRD, u"DL1ABC");
    EXPECT_EQ(view.Containing(), (Rows{u"DL1ABC"}));
    // The exact call stays out of the second list. DL1ABD differs from DL1ABC in its last
    // character and DL2ABC in its digit, while XDL1AB is too far off.
    EXPECT_EQ(view.OneOff(), (Rows{u"DL1ABD", u"DL2ABC"}));
    EXPECT_EQ(view.status, u"5 calls in the check file");
    core.FieldChanged(Field::CallHRD, u"");
    EXPECT_EQ(view.Containing(), Rows{});
    EXPECT_EQ(view.OneOff(), Rows{});
}

TEST_F(CheckWindowTest, OnlyWhatChangedReachesTheWindow) {
    Load(kScp);
    core.FieldChanged(Field::CallHRD, u"QQ9QQ");
    const int shown = view.shown, statusShown = view.statusShown;
    core.FieldChanged(Field::CallHRD, u"QQ9QQ");
    // Letter case does not make a new call, so this must not redraw anything either.
    core.FieldChanged(Field::CallHRD, u"qq9qq");
    EXPECT_EQ(view.shown, shown);
    EXPECT_EQ(view.statusShown, statusShown);
    core.FieldChanged(Field::CallHRD, u"QQ9QR");
    // QQ9QQ leaves the containing list and enters the one-off list, as only its last character
    // differs from QQ9QR. Each list that changed costs one call to the view, hence two.
    EXPECT_EQ(view.shown, shown + 2) << "the first list emptied, the second filled";
}

TEST_F(CheckWindowTest, OnlyTheCallsignFieldsAreLookedUp) {
    Load(kScp);
    Type(Field::CallWKD, u"QQ9QQ");
    Type(Field::NR1, u"5NN");
    Type(Field::NR2, u"001");
    EXPECT_EQ(view.Containing(), (Rows{u"QQ9QQ"})) << "the lists stay with the call while its number is typed";
    // A pick goes to the callsign field last typed, so the two number fields typed in between must
    // not become its target.
    core.CheckListPick(CheckList::Containing, 0);
    ASSERT_EQ(fields.set.size(), 1u);
    EXPECT_EQ(fields.set[0].first, Field::CallWKD);
}

TEST_F(CheckWindowTest, ACompleteCallInNeitherListIsNotInTheCheckFile) {
    Load(kScp);
    // QQ1 is in no list either, but it ends in its digit and so is not yet complete; only QQ1X is
    // both complete and unlisted.
    Type(Field::CallHRD, u"QQ1");
    EXPECT_EQ(view.status, u"5 calls in the check file") << "QQ1 may still become a call";
    Type(Field::CallHRD, u"QQ1X");
    EXPECT_EQ(view.status, u"not in the check file");
    // QQ9Q is a complete call too, but it is part of QQ9QQ and so is listed, which brings the
    // count back.
    core.FieldChanged(Field::CallHRD, u"QQ9Q");
    EXPECT_EQ(view.status, u"5 calls in the check file");
    core.FieldChanged(Field::CallHRD, u"QQ9QX");
    EXPECT_EQ(view.OneOff(), (Rows{u"QQ9QQ"}));
    EXPECT_EQ(view.status, u"5 calls in the check file") << "one character off is listed";
}

TEST_F(CheckWindowTest, APickPutsTheCallIntoTheFieldTypedAndTheListsFollowIt) {
    Load(kScp);
    // With no field typed there is no target for a pick, so it must be ignored even though a file
    // is loaded.
    core.CheckListPick(CheckList::Containing, 0);
    EXPECT_TRUE(fields.set.empty()) << "nothing typed yet";
    Type(Field::CallHRD, u"DL1ABX");
    ASSERT_EQ(view.OneOff(), (Rows{u"DL1ABC", u"DL1ABD"}));
    // Rows count from 0, so row 1 of the one-off list is DL1ABD.
    core.CheckListPick(CheckList::OneOff, 1);
    EXPECT_EQ(fields.set, (std::vector<std::pair<Field, std::u16string>>{{Field::CallHRD, u"DL1ABD"}}));
    // The test sends no FieldChanged after the pick, so the core has to look up the picked call
    // itself.
    EXPECT_EQ(view.Containing(), (Rows{u"DL1ABD"}));
    EXPECT_EQ(view.focusReturned, 1);
    core.CheckListPick(CheckList::OneOff, 5);
    // After the pick the containing list has one row, so row 1 is just past its end. An index
    // beyond the rows must set no field, as must row 5 of the other list.
    core.CheckListPick(CheckList::Containing, 1);
    EXPECT_EQ(fields.set.size(), 1u) << "rows not shown";
}

TEST_F(CheckWindowTest, AFileThatCannotBeReadGivesOneLineWhateverIsTyped) {
    core.SetCheckFile(std::u16string(kPath));
    core.Tick();
    EXPECT_EQ(view.status, u"Check file not found: C:\\Radio\\MASTER.SCP");
    // Taken after the failure line is shown: six keystrokes and another tick must not send it to
    // the view again.
    const int statusShown = view.statusShown;
    Type(Field::CallHRD, u"DL1ABC");
    core.Tick();
    EXPECT_EQ(view.statusShown, statusShown);
    EXPECT_EQ(view.shown, 0);
}

TEST_F(CheckWindowTest, AFileReadAnewOrDroppedChangesTheListsShown) {
    Load(kScp);
    Type(Field::CallHRD, u"K1A");
    EXPECT_EQ(view.status, u"not in the check file");
    Write(kScp + "K1A\n");
    // The rewritten file is given two ticks to be noticed and read, where the first load needed
    // one. Nothing is typed in between, so the lists must be refreshed from the call the core
    // still holds.
    core.Tick();
    core.Tick();
    EXPECT_EQ(view.Containing(), (Rows{u"K1A"})) << "read again while K1A stays typed";
    EXPECT_EQ(view.status, u"6 calls in the check file");
    // Dropping the path has to empty the lists as well as the status; otherwise rows of a file no
    // longer in use could still be picked.
    core.SetCheckFile(u"");
    EXPECT_EQ(view.Containing(), Rows{});
    EXPECT_EQ(view.status, u"");
}

// The settings window sets the path on each close, most often the same one.
TEST_F(CheckWindowTest, TheSamePathSetAgainChangesNothing) {
    Load(kScp);
    Type(Field::CallHRD, u"QQ9QQ");
    // Both counters are taken after the load, so a second read or a brief return to the "Reading"
    // line would show as a difference.
    const int posted = worker.posted, statusShown = view.statusShown;
    core.SetCheckFile(std::u16string(kPath));
    EXPECT_EQ(worker.posted, posted);
    EXPECT_EQ(view.statusShown, statusShown);
    EXPECT_EQ(view.Containing(), (Rows{u"QQ9QQ"}));
}

}  // namespace
}  // namespace corvane::check
