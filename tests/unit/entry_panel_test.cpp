// The entry panel's change rule, save, clear and keys, against a fake logger tree.
#include <gtest/gtest.h>

#include "entry/entry_panel.h"
#include "fakes/fake_desktop.h"
#include "fakes/fake_entry_view.h"
#include "fakes/fake_logger_tree.h"

namespace corvane {
namespace {

using entry::Field;
using fakes::FakeDesktop;
using Kind = FakeDesktop::Kind;

class EntryPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree = fakes::BuildLoggerTree(desktop);
        desktop.ClearLog();
    }
    // Every WM_SETTEXT sent, as (control, text), in order.
    std::vector<std::pair<platform::WindowHandle, std::u16string>> Pushes() const {
        std::vector<std::pair<platform::WindowHandle, std::u16string>> pushes;
        for (const auto& m : desktop.Messages()) {
            if (m.kind == Kind::SetText) pushes.emplace_back(m.window, m.text);
        }
        return pushes;
    }
    int Clicks() const {
        int clicks = 0;
        for (const auto& m : desktop.Messages()) clicks += m.kind == Kind::LeftButtonDown;
        return clicks;
    }
    void Fill(std::u16string_view call, std::u16string_view nr, std::u16string_view worked, std::u16string_view nr2) {
        panel.SetFieldText(Field::CallHRD, call);
        panel.SetFieldText(Field::NR1, nr);
        panel.SetFieldText(Field::CallWKD, worked);
        panel.SetFieldText(Field::NR2, nr2);
        desktop.ClearLog();
    }

    FakeDesktop desktop;
    fakes::LoggerTree tree;
    logger::LoggerBridge bridge{desktop};
    fakes::FakeEntryView view;
    entry::EntryPanel panel{view, bridge};
};

TEST_F(EntryPanelTest, TypingPushesTheWholeUpperCaseTextOnEveryKeystroke) {
    view.Type(panel, Field::CallHRD, u"abc");
    using P = std::pair<platform::WindowHandle, std::u16string>;
    EXPECT_EQ(Pushes(), (std::vector<P>{{tree.heardCall, u"A"}, {tree.heardCall, u"AB"}, {tree.heardCall, u"ABC"}}));
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"ABC");
}

TEST_F(EntryPanelTest, SettingFromCodeIsAChangeOnlyWhenTheTextDiffersExactly) {
    struct Case {
        const char* name;
        std::u16string shown, set;
        bool pushed;
    };
    const Case cases[] = {
        {"same text", u"ABC", u"ABC", false},
        {"differs in letter case only", u"ABC", u"abc", true},
        {"new text", u"ABC", u"DL1X", true},
        {"empty to empty", u"", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetFieldText(Field::CallWKD, c.shown);
        desktop.ClearLog();
        panel.SetFieldText(Field::CallWKD, c.set);
        const std::u16string upper = view.FieldText(Field::CallWKD);
        using P = std::pair<platform::WindowHandle, std::u16string>;
        const auto expected = c.pushed ? std::vector<P>{{tree.workedCallMemo, upper}, {tree.workedCallEdit, upper}}
                                       : std::vector<P>{};
        EXPECT_EQ(Pushes(), expected);
    }
}

TEST_F(EntryPanelTest, ClearOfEmptyFieldsStillEmptiesTheLoggerInOrder) {
    panel.ClearClick();
    using P = std::pair<platform::WindowHandle, std::u16string>;
    EXPECT_EQ(Pushes(), (std::vector<P>{{tree.heardCall, u""}, {tree.workedCallMemo, u""}, {tree.workedCallEdit, u""},
                                        {tree.heardNumber, u""}, {tree.workedNumber, u""}}));
    EXPECT_FALSE(view.focus.has_value());  // Clear leaves the focus alone
}

TEST_F(EntryPanelTest, SaveNeedsTheFirstThreeFields) {
    struct Case {
        const char* name;
        std::u16string call, nr, worked, nr2;
        bool saved;
    };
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
        view = fakes::FakeEntryView();
        Fill(c.call, c.nr, c.worked, c.nr2);
        view.focus = Field::NR2;
        panel.SaveClick();
        if (c.saved) {
            EXPECT_TRUE(view.warnings.empty());
            EXPECT_EQ(Clicks(), 1);
            // The click comes first, then the four clears.
            EXPECT_EQ(desktop.Messages()[0].kind, Kind::LeftButtonDown);
            EXPECT_EQ(Pushes().size(), 5u);
            for (Field f : {Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2}) EXPECT_EQ(view.FieldText(f), u"");
            EXPECT_EQ(view.focus, Field::CallHRD);
        } else {
            EXPECT_EQ(view.warnings, std::vector<std::u16string>{u"Warning: Please check all values."});
            EXPECT_TRUE(desktop.Messages().empty());
            EXPECT_EQ(view.FieldText(Field::NR2), c.nr2);
            EXPECT_EQ(view.focus, Field::NR2);
        }
    }
}

TEST_F(EntryPanelTest, SaveWithTheNewQsoWindowClosedStillClears) {
    desktop.Destroy(tree.newQso);
    Fill(u"DL1ABC", u"001", u"OK1XYZ", u"");
    panel.SaveClick();
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"");
    EXPECT_EQ(view.focus, Field::CallHRD);
}

TEST_F(EntryPanelTest, EnterSavesOnlyFromTheWorkedFields) {
    const std::pair<Field, int> cases[] = {{Field::CallHRD, 0}, {Field::NR1, 0}, {Field::CallWKD, 1}, {Field::NR2, 1}};
    for (const auto& [field, clicks] : cases) {
        SCOPED_TRACE(static_cast<int>(field));
        Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
        view.Type(panel, field, u"\r");
        EXPECT_EQ(Clicks(), clicks);
        EXPECT_EQ(view.FieldText(Field::CallHRD), clicks ? u"" : u"DL1ABC");
    }
}

TEST_F(EntryPanelTest, EnterWithMissingValuesWarnsLikeSave) {
    Fill(u"DL1ABC", u"", u"OK1XYZ", u"");
    view.Type(panel, Field::NR2, u"\r");
    EXPECT_EQ(view.warnings.size(), 1u);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(EntryPanelTest, EscapeClearsAllAndFocusesTheHeardCall) {
    Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
    view.focus = Field::NR2;
    view.Type(panel, Field::NR2, u"\x1b");
    for (Field f : {Field::CallHRD, Field::NR1, Field::CallWKD, Field::NR2}) EXPECT_EQ(view.FieldText(f), u"");
    EXPECT_EQ(Pushes().size(), 5u);
    EXPECT_EQ(view.focus, Field::CallHRD);
}

TEST_F(EntryPanelTest, DoubleClickClearsThatFieldAlone) {
    Fill(u"DL1ABC", u"001", u"OK1XYZ", u"5");
    panel.FieldDoubleClicked(Field::CallWKD);
    using P = std::pair<platform::WindowHandle, std::u16string>;
    EXPECT_EQ(Pushes(), (std::vector<P>{{tree.workedCallMemo, u""}, {tree.workedCallEdit, u""}}));
    EXPECT_EQ(view.FieldText(Field::CallHRD), u"DL1ABC");
    EXPECT_EQ(view.FieldText(Field::NR1), u"001");
    EXPECT_EQ(view.FieldText(Field::NR2), u"5");
    EXPECT_FALSE(view.focus.has_value());
}

}  // namespace
}  // namespace corvane
