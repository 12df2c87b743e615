// The entry panel's change rule, save, clear and keys, against a fake logger tree.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_entry_view.h"
#include "fakes/fake_logger_tree.h"
#include "fakes/fake_shell.h"

namespace corvane {
namespace {

using fields::Field;
using fakes::FakeDesktop;
using Kind = FakeDesktop::Kind;

// What reached the logger, in order: "<target>=<text>" for a write, "press" and "release".
using Writes = std::vector<std::string>;

// Runs a real panel and logger bridge between fakes. A change enters through the panel, passes the
// bridge and ends as messages in the desktop's log, while the window fake holds the field texts
// and focus and the shell fake keeps the message boxes. Tests arrange the state, clear the log,
// act once, then compare all three.
class EntryPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree = fakes::BuildLoggerTree(desktop);
        // Whatever building the tree logged is dropped, so a test sees only messages caused by its
        // own actions.
        desktop.ClearLog();
    }
    std::string Name(platform::WindowHandle target) const {
        const std::pair<platform::WindowHandle, const char*> names[] = {
            {tree.heardCall, "heardCall"},       {tree.heardNumber, "heardNumber"},
            {tree.workedNumber, "workedNumber"}, {tree.workedCallMemo, "workedMemo"},
            {tree.workedCallEdit, "workedEdit"}, {tree.saveToolBar, "toolbar"}};
        for (const auto& [handle, name] : names) {
            if (handle == target) return name;
        }
        // A write to an unexpected control still shows up under this name and fails the
        // comparison, instead of going unnoticed.
        return "elsewhere";
    }
    // Keeps only text writes and the two button messages, in the order sent. An empty result
    // therefore does not prove that the logger was left alone; a test that needs this checks
    // desktop.Messages() directly.
    Writes LoggerWrites() const {
        Writes writes;
        for (const auto& m : desktop.Messages()) {
            if (m.kind == Kind::SetText) writes.push_back(Name(m.window) + "=" + std::string(m.text.begin(), m.text.end()));
            if (m.kind == Kind::LeftButtonDown) writes.push_back("press " + Name(m.window));
            if (m.kind == Kind::LeftButtonUp) writes.push_back("release " + Name(m.window));
        }
        return writes;
    }
    // Goes through the panel, so the logger's controls receive the texts as well. The log is
    // cleared afterwards, which means a test must call this before the action it measures, never
    // between the action and the check.
    void Fill(std::u16string_view call, std::u16string_view nr, std::u16string_view worked, std::u16string_view nr2) {
        panel.SetField(Field::CallHRD, call);
        panel.SetField(Field::NR1, nr);
        panel.SetField(Field::CallWKD, worked);
        panel.SetField(Field::NR2, nr2);
        desktop.ClearLog();
    }
    void ExpectFieldsEmpty() {
        for (Field f : {Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2}) EXPECT_EQ(window.FieldText(f), u"");
    }
    std::vector<std::u16string> Boxes() const {
        std::vector<std::u16string> texts;
        // Caption and text are joined into one string, so that a single comparison covers both.
        for (const auto& box : shell.boxes) texts.push_back(box.caption + u": " + box.text);
        return texts;
    }

    // The declaration order matters: the bridge is given the desktop, and the panel is given the
    // window, bridge and shell. Each must already exist when the next is built, so the panel stays
    // last.
    FakeDesktop desktop;
    fakes::LoggerTree tree;
    logger::LoggerBridge bridge{desktop};
    fakes::FakeEntryView window;
    fakes::FakeShell shell;
    entry::EntryPanel panel{window, bridge, shell};
};

TEST_F(EntryPanelTest, TypingPushesTheWholeUpperCaseTextOnEveryKeystroke) {
    window.Type(panel, Field::CallHRD, u"abc");
    // Three keystrokes give three writes, each with the full text so far and not just the new
    // letter.
    EXPECT_EQ(LoggerWrites(), (Writes{"heardCall=A", "heardCall=AB", "heardCall=ABC"}));
    EXPECT_EQ(window.FieldText(Field::CallHRD), u"ABC");
}

// The comparison is made with the text as passed in, before it is turned to upper case. Setting
// abc over ABC therefore counts as a change and is pushed, although the logger receives ABC once
// more.
TEST_F(EntryPanelTest, SettingFromCodeIsAChangeOnlyWhenTheTextDiffersExactly) {
    struct Case {
        const char* name;
        std::u16string shown, set;
        Writes writes;
    };
    const Case cases[] = {
        {"same text", u"ABC", u"ABC", {}},
        {"differs in letter case only", u"ABC", u"abc", {"workedMemo=ABC", "workedEdit=ABC"}},
        {"new text", u"ABC", u"DL1X", {"workedMemo=DL1X", "workedEdit=DL1X"}},
        {"empty to empty", u"", u"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the shown text on the window directly, so that SetField has a known text to compare
        // with whatever the previous case left.
        window.SetFieldText(Field::CallWKD, c.shown);
        desktop.ClearLog();
        panel.SetField(Field::CallWKD, c.set);
        // The worked call has two controls in the logger, a memo and an edit, so one change gives
        // two writes.
        EXPECT_EQ(LoggerWrites(), c.writes);
    }
}

// Every action that clears, and what the logger receives, in order.
TEST_F(EntryPanelTest, ClearSaveAndEscapeWriteTheLoggerInTheirOrder) {
    // Both calls are cleared before both numbers, which is not the Tab order of the fields. Four
    // fields give five writes because the worked call goes to two controls.
    const Writes clears{"heardCall=", "workedMemo=", "workedEdit=", "heardNumber=", "workedNumber="};
    // A save is the press and release followed by the same five clears, seven writes in all. The
    // press has to come first, as the logger must still hold the entry when it saves.
    Writes saved{"press toolbar", "release toolbar"};
    saved.insert(saved.end(), clears.begin(), clears.end());
    struct Case {
        const char* name;
        std::function<void()> act;
        Writes writes;
        // An empty value is compared as such: the focus is reset before each action, so it stays
        // empty only if the action never set it.
        std::optional<Field> focus;  // where the focus is afterwards; nothing: left alone
    };
    const Case cases[] = {
        {"Clear", [this] { panel.ClearAll(); }, clears, std::nullopt},
        {"Save QSO", [this] { panel.Save(); }, saved, Field::CallHRD},
        {"Enter in the worked number", [this] { window.Type(panel, Field::NR2, u"\r"); }, saved,
         Field::CallHRD},
        {"Esc", [this] { window.Type(panel, Field::NR2, u"\x1b"); }, clears, Field::CallHRD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
        window.focus.reset();
        c.act();
        // Comparing the whole list also proves that Enter and Esc are not pushed to the logger as
        // typed text.
        EXPECT_EQ(LoggerWrites(), c.writes);
        ExpectFieldsEmpty();
        EXPECT_EQ(window.focus, c.focus);
    }
}

// Unlike SetField, which sends nothing when an empty field is set to empty, a clear is pushed even
// without a change. This empties a logger whose controls hold text the panel does not know of.
TEST_F(EntryPanelTest, ClearOfEmptyFieldsStillEmptiesTheLogger) {
    panel.ClearAll();
    EXPECT_EQ(LoggerWrites(), (Writes{"heardCall=", "workedMemo=", "workedEdit=", "heardNumber=", "workedNumber="}));
}

TEST_F(EntryPanelTest, SaveNeedsTheFirstThreeFields) {
    struct Case {
        const char* name;
        std::u16string call, nr, worked, nr2;
        bool saved;
    };
    // Only the worked number may be empty. A single space counts as a value, so the check is for
    // an empty text and does not trim blanks.
    const Case cases[] = {
        {"all four", u"DL1ABC", u"001", u"OK1XYZ", u"002", true},
        {"worked number empty", u"DL1ABC", u"001", u"OK1XYZ", u"", true},
        {"a blank heard call is filled", u" ", u"001", u"OK1XYZ", u"", true},
        {"heard call empty", u"", u"001", u"OK1XYZ", u"002", false},
        {"heard number empty", u"DL1ABC", u"", u"OK1XYZ", u"002", false},
        {"worked call empty", u"DL1ABC", u"001", u"", u"002", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all cases in this loop, so boxes of an earlier refused case
        // must go before the next one is judged.
        shell.boxes.clear();
        Fill(c.call, c.nr, c.worked, c.nr2);
        window.focus = Field::NR2;
        panel.Save();
        if (c.saved) {
            EXPECT_TRUE(shell.boxes.empty());
            EXPECT_EQ(LoggerWrites().front(), "press toolbar");
            ExpectFieldsEmpty();
            EXPECT_EQ(window.focus, Field::CallHRD);
        } else {
            EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"Warning: Please check all values."});
            EXPECT_EQ(shell.boxes.front().icon, platform::BoxIcon::Warning);
            // The values are checked before the logger is contacted at all: not even a lookup that
            // sends a message is allowed here.
            EXPECT_TRUE(desktop.Messages().empty());
            EXPECT_EQ(window.FieldText(Field::NR2), c.nr2);
            EXPECT_EQ(window.focus, Field::NR2);
        }
    }
}

// A save that pressed nothing, or whose press the logger never answered, may not have saved:
// clearing now could lose the entry, so the fields stay, the logger keeps its texts, and one
// line says why.
struct UnsureSave {
    const char* name;
    std::function<void(FakeDesktop&, const fakes::LoggerTree&)> arrange;
    // A function and not a ready state, because the parameters are created before the fixture's
    // SetUp builds the desktop and tree. It must work only on the objects passed in.
    Writes writes;  // all that reaches the logger: no clear among them
    std::u16string_view box;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const UnsureSave& save, std::ostream* os) { *os << save.name; }

class EntryPanelUnsureSave : public EntryPanelTest, public ::testing::WithParamInterface<UnsureSave> {};

TEST_P(EntryPanelUnsureSave, KeepsTheFieldsAndSaysSo) {
    Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
    GetParam().arrange(desktop, tree);
    // Cleared a second time, since arranging the case may log messages of its own after Fill has
    // cleared the log.
    desktop.ClearLog();
    window.focus = Field::NR2;
    // Enter in the worked number takes the same path as Save, and must leave its field as it was:
    // 5 stays 5 with no character added.
    window.Type(panel, Field::NR2, u"\r");

    EXPECT_EQ(LoggerWrites(), GetParam().writes);
    EXPECT_EQ(window.FieldText(Field::CallHRD), u"DL1ABC");
    EXPECT_EQ(window.FieldText(Field::NR1), u"001");
    EXPECT_EQ(window.FieldText(Field::CallWKD), u"OK1XYZ");
    EXPECT_EQ(window.FieldText(Field::NR2), u"5");
    // The exact list allows one box only; a second warning for the same save would fail here.
    EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"Warning: " + std::u16string(GetParam().box)});
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].icon, platform::BoxIcon::Warning);
    EXPECT_EQ(window.focus, Field::NR2);
}

// The first three cases find nothing to press, so no write is expected and the box tells of the
// missing window. In the last the press and release are sent but not answered, so the entry may or
// may not be saved and the other text is used. The names become part of the test names, so
// GoogleTest needs them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    EntryPanelSave, EntryPanelUnsureSave,
    ::testing::Values(
        UnsureSave{"NoLoggerRunning",
                   [](FakeDesktop& d, const fakes::LoggerTree& t) {
                       d.Destroy(t.contest);
                       d.Destroy(t.newQso);
                   },
                   {}, entry::kNewQsoWindowMissing},
        UnsureSave{"TheNewQsoWindowClosed", [](FakeDesktop& d, const fakes::LoggerTree& t) { d.Destroy(t.newQso); }, {},
                   entry::kNewQsoWindowMissing},
        UnsureSave{"NoToolbarInTheNewQsoWindow",
                   [](FakeDesktop& d, const fakes::LoggerTree& t) {
                       // The search starts from the first child on each round because the bar
                       // found before has just been destroyed. It runs until none is left, so no
                       // other toolbar can be pressed in place of the first.
                       while (const platform::WindowHandle bar = d.FindChild(t.newQso, platform::kNoWindow, u"TToolBar")) {
                           d.Destroy(bar);
                       }
                   },
                   {}, entry::kNewQsoWindowMissing},
        UnsureSave{"TheLoggerNeverAnsweredThePress",
                   [](FakeDesktop& d, const fakes::LoggerTree& t) { d.SetAnswering(t.saveToolBar, false); },
                   {"press toolbar", "release toolbar"}, entry::kSaveMayHaveSaved}),
    [](const ::testing::TestParamInfo<UnsureSave>& info) { return std::string(info.param.name); });

// The clears are sent only once the logger has handled the press, whatever it did meanwhile.
TEST_F(EntryPanelTest, ClearsFollowOnlyAfterTheLoggerHasHandledThePress) {
    Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
    std::u16string savedCall;
    // The callback reads the logger's heard call at the moment the button goes up. Had a clear
    // been sent earlier, it would record an empty text instead of DL1ABC.
    desktop.OnMessage(tree.saveToolBar, [&](const FakeDesktop::Message& m) {
        if (m.kind == Kind::LeftButtonUp) savedCall = desktop.TextOf(tree.heardCall);
    });
    panel.Save();
    EXPECT_EQ(savedCall, u"DL1ABC");
    ExpectFieldsEmpty();
}

TEST_F(EntryPanelTest, EnterSavesOnlyFromTheWorkedFields) {
    const std::pair<Field, bool> cases[] = {
        {Field::CallHRD, false}, {Field::NR1, false}, {Field::CallWKD, true}, {Field::NR2, true}};
    for (const auto& [field, saves] : cases) {
        SCOPED_TRACE(static_cast<int>(field));
        // Refilled for each field, since a case that saves leaves all four empty.
        Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
        window.Type(panel, field, u"\r");
        // The emptiness test must come first: Enter in a heard field writes nothing, and front()
        // on an empty vector is undefined.
        EXPECT_EQ(!LoggerWrites().empty() && LoggerWrites().front() == "press toolbar", saves);
        EXPECT_EQ(window.FieldText(Field::CallHRD), saves ? u"" : u"DL1ABC");
    }
}

TEST_F(EntryPanelTest, EnterWithMissingValuesWarnsLikeSave) {
    // The heard number is what is missing here; the empty worked number alone would not stop the
    // save.
    Fill(u"DL1ABC", u"", u"OK1XYZ", u"");
    window.Type(panel, Field::NR2, u"\r");
    EXPECT_EQ(shell.boxes.size(), 1u);
    EXPECT_TRUE(LoggerWrites().empty());
}

TEST_F(EntryPanelTest, DoubleClickClearsThatFieldAlone) {
    Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
    panel.FieldDoubleClicked(Field::CallWKD);
    // Both controls of the worked call are emptied, and the exact list shows that no other control
    // is written.
    EXPECT_EQ(LoggerWrites(), (Writes{"workedMemo=", "workedEdit="}));
    EXPECT_EQ(window.FieldText(Field::CallHRD), u"DL1ABC");
    EXPECT_EQ(window.FieldText(Field::NR1), u"001");
    EXPECT_EQ(window.FieldText(Field::NR2), u"5");
    EXPECT_FALSE(window.focus.has_value());
}

TEST_F(EntryPanelTest, TabCyclesTheFourFieldsAndFocusComesBackToTheLastOne) {
    struct Case {
        std::optional<Field> from;
        bool backwards;
        Field to;
    };
    // Backwards from the first field wraps to the last, forwards from the last to the first. With
    // no field focused, Tab starts at the heard call.
    const Case cases[] = {
        {Field::CallHRD, false, Field::NR1}, {Field::NR1, false, Field::CallWKD},
        {Field::CallWKD, false, Field::NR2}, {Field::NR2, false, Field::CallHRD},
        {Field::CallHRD, true, Field::NR2},  {std::nullopt, false, Field::CallHRD},
    };
    for (const auto& c : cases) {
        panel.TabKey(c.from, c.backwards);
        EXPECT_EQ(window.focus, c.to);
    }
    panel.WindowActivated();
    EXPECT_EQ(window.focus, Field::CallHRD) << "the heard call at first";
    panel.FieldFocused(Field::CallWKD);
    // Reset so that the worked call can only come back from what the panel remembered in
    // FieldFocused.
    window.focus.reset();
    panel.WindowActivated();
    EXPECT_EQ(window.focus, Field::CallWKD);
}

// What the panel tells its record: the field changed and the whole entry after each change, each once
// the logger has been sent it, and each save with its result while the fields still hold the entry.
TEST_F(EntryPanelTest, TheRecordHearsEveryChangeAfterItsPushAndEverySaveBeforeTheFieldsClear) {
    // Copies the texts as each call arrives, so the later clears cannot alter what was recorded.
    // The logger's heard call is read inside EntryChanged, which is how the test can tell whether
    // the push came before or after.
    struct Record : entry::EntryRecord {
        Record(FakeDesktop& logger, platform::WindowHandle control) : desktop(logger), heardCall(control) {}
        FakeDesktop& desktop;
        platform::WindowHandle heardCall;
        std::vector<Field> changed;
        std::vector<entry::EntryTexts> changes;
        std::vector<std::u16string> loggerHeld;  // the logger's heard call as each change is told
        std::vector<std::pair<entry::EntryTexts, entry::SaveResult>> saves;
        void EntryChanged(Field field, const entry::EntryTexts& texts) override {
            changed.push_back(field);
            changes.push_back(texts);
            loggerHeld.push_back(desktop.TextOf(heardCall));
        }
        void SaveTried(const entry::EntryTexts& texts, entry::SaveResult result) override { saves.push_back({texts, result}); }
    } record(desktop, tree.heardCall);
    panel.SetRecord(record);
    window.Type(panel, Field::CallHRD, u"dl");
    panel.SetField(Field::NR1, u"5nn");
    ASSERT_EQ(record.changes.size(), 3u);
    EXPECT_EQ(record.changed, (std::vector<Field>{Field::CallHRD, Field::CallHRD, Field::NR1}));
    // The third value is DL again because the change to the heard number leaves the logger's heard
    // call as it was.
    EXPECT_EQ(record.loggerHeld, (std::vector<std::u16string>{u"D", u"DL", u"DL"})) << "told after the push";
    EXPECT_EQ(record.changes[2], (entry::EntryTexts{u"DL", u"5NN", u"", u""}));

    panel.Save();  // the worked call is missing: a warning, no save tried
    EXPECT_TRUE(record.saves.empty());
    panel.SetField(Field::CallWKD, u"qq9");
    panel.Save();
    EXPECT_EQ(record.changes.back(), (entry::EntryTexts{u"", u"", u"", u""})) << "the clears after the save";
    // Adds further changes to the record but no save, so the count of saves below is not affected.
    Fill(u"OK1XYZ", u"1", u"QQ1QQ", u"");
    desktop.Destroy(tree.newQso);
    panel.Save();
    // Two entries for three calls of Save: the one stopped by the missing worked call is not told
    // as a save, while the one that found no window is told with NotSaved.
    ASSERT_EQ(record.saves.size(), 2u);
    // The full texts show that the record was told before the clears, even though the fields were
    // empty by the time Save returned.
    EXPECT_EQ(record.saves[0], std::make_pair(entry::EntryTexts{u"DL", u"5NN", u"QQ9", u""}, entry::SaveResult::Saved));
    EXPECT_EQ(record.saves[1],
              std::make_pair(entry::EntryTexts{u"OK1XYZ", u"1", u"QQ1QQ", u""}, entry::SaveResult::NotSaved));
}

}  // namespace
}  // namespace corvane
