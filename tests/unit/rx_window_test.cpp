// The RX window's logic: hold-off from the mouse, the word pick and its menu, the copy actions, receiving on and off.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_rx_view.h"
#include "fakes/rx_document_lines.h"
#include "fakes/rx_window_over_fakes.h"
#include "fields/field_setter.h"
#include "rx/popup_menu.h"
#include "rx/rx_ids.h"
#include "rx/rx_window.h"
#include "rx/word_marks.h"

namespace corvane::rx {
namespace {

using fields::Field;
using Copies = std::vector<std::pair<Field, std::u16string>>;

// What "Copy to Heard Callsign" copies now.
std::u16string Copied(fakes::RxWindowOverFakes& window) {
    window.fields.set.clear();
    window.core.PopupMenuCommand(ids::kC2);
    return window.fields.set.empty() ? u"(nothing)" : window.fields.set.back().second;
}

class RxWindowTest : public ::testing::Test, protected fakes::RxWindowOverFakes {
protected:
    void ShowLines(const std::vector<std::u16string>& lines) { fakes::ShowLines(pane, lines); }
    // A double-click as the control delivers it, then the command the menu it opened posted.
    void DoubleClick() {
        fakes::DoubleClickAsTheControlDelivers(core);
        core.PopupMenuCommand(view.TakePosted());
    }
    // A right-click as the window delivers it: the press; the release, whose own handling opens the
    // menu at the mouse (the selection stays) before the release counts; then the posted command.
    void RightClick(int choice) {
        view.menuChoice = choice;
        core.RxPanelMouseDown({});
        core.PopupMenuAt(view.cursor);
        core.RxPanelMouseUp({});
        core.PopupMenuCommand(view.TakePosted());
    }
    // How many ticks text collected now is held back: -1 when it is not shown within 30.
    int TicksHeldBack() {
        flow.Collect(u"+");
        const std::size_t before = pane.Text().Length();
        for (int held = 0; held < 30; ++held) {
            flow.CountDownOrShow(pane);
            if (pane.Text().Length() != before) return held;
        }
        return -1;
    }
    // A left press and its release with Ctrl (and Shift) held, on the `offset`-th character of the
    // first `text` in the pane, as the view tells them: the selection as it was.
    void CtrlClick(std::u16string_view text, std::size_t offset = 0, bool shift = false) {
        const std::size_t at = std::u16string(pane.Text().Rows().Text()).find(text);
        ASSERT_NE(at, std::u16string::npos);
        const ui::TextClick click{.position = at + offset, .character = at + offset, .shift = shift, .control = true};
        core.RxPanelMouseDown(click);
        core.RxPanelMouseUp(click);
    }
    // The command of the item a listener reads as `caption`.
    static int Item(std::u16string_view caption) {
        for (const auto& item : kPopupMenu) {
            if (item.caption == caption) return item.id;
        }
        ADD_FAILURE() << "no item reads \"" << std::string(caption.begin(), caption.end()) << "\"";
        return 0;
    }
};

TEST(RxWordPick, FromTheStartOfTheControlsSelection) {
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        std::u16string selected;  // the control's own selection after the double-click
        std::u16string copied;
    };
    const Case cases[] = {
        {"a callsign with a slash between two words", {u"CQ TEST", u"DE QQ9QQ/P K"}, u"QQ9QQ", u"QQ9QQ/P"},
        {"started after the slash, the pick walks back", {u"DE QQ9QQ/P K"}, u"P", u"QQ9QQ/P"},
        {"a lone digit falls back to the selection", {u"RST 5 NN"}, u"5 NN", u"5 NN"},
        {"a '?' start takes the word characters after it", {u"DE ?QQ9QQ K"}, u"?QQ9QQ", u"?QQ9QQ"},
        {"a lone '?' falls back to the selection", {u"QRL ? K"}, u"? K", u"? K"},
        {"a '?' start is the word's, not the wider selection's", {u"DE ?QQ9QQ K"}, u"?QQ9QQ K", u"?QQ9QQ"},
        {"any first character is the word's", {u"DE -QQ9 5NN"}, u"-QQ9 5", u"-QQ9"},
        {"a letter from U+0080 up ends the word", {u"DE QQ9\u00c4QQ K"}, u"QQ9\u00c4QQ", u"QQ9"},
        {"the first character belongs to the word whatever it is", {u"DE \u00c4QQ9 K"}, u"\u00c4QQ9", u"\u00c4QQ9"},
        {"a word never spans two lines", {u"CQ", u"DE"}, u"DE", u"DE"},
        {"from a line's end the pick walks back", {u"CQ", u"DE"}, u"\r\nDE", u"CQ"},
        {"lower case is kept", {u"de qq9qq k"}, u"qq9qq", u"qq9qq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::RxWindowOverFakes window;  // nothing a row leaves in the window reaches the next
        fakes::ShowLines(window.pane, c.lines);
        window.paneView.Select(c.selected);
        window.core.RxPanelDblClick({});
        window.core.RxPanelMouseUp({});
        EXPECT_EQ(Copied(window), c.copied);
        EXPECT_EQ(window.view.menusAt.size(), 1u);
        window.core.RxPanelMouseUp({});
        EXPECT_EQ(window.view.menusAt.size(), 1u) << "the next release picks nothing";
    }
}

TEST_F(RxWindowTest, ThePickedWordOpensTheMenuBesideTheCursorAndIsCopied) {
    ShowLines({u"CQ TEST DE QQ9QQ/P QQ9QQ/P TEST"});
    paneView.Select(u"QQ9QQ");
    view.cursor = {-200, 120};
    view.menuChoice = Item(u"Copy to Heard Callsign");
    DoubleClick();
    ASSERT_EQ(view.menusAt.size(), 1u);
    EXPECT_EQ(view.menusAt[0].x, -195);
    EXPECT_EQ(view.menusAt[0].y, 125);
    // The menu's open event did not put the control's selection in place of the word.
    EXPECT_EQ(fields.set, (Copies{{Field::CallHRD, u"QQ9QQ/P"}}));
    EXPECT_EQ(TicksHeldBack(), 0) << "the pick done, new text shows at once";
    core.RxPanelMouseUp({});
    EXPECT_EQ(view.menusAt.size(), 1u) << "the next release picks nothing";
}

// Five pixels at 100 %, as far at any scale: seven and a half, rounded, at 150 %.
TEST_F(RxWindowTest, ThePickedWordsMenuKeepsItsDistanceFromTheCursorAtAnyScale) {
    ShowLines({u"CQ TEST DE QQ9QQ/P"});
    paneView.Select(u"QQ9QQ");
    view.cursor = {300, 120};
    view.dpi = 144;
    DoubleClick();
    ASSERT_EQ(view.menusAt.size(), 1u);
    EXPECT_EQ(view.menusAt[0].x, 308);
    EXPECT_EQ(view.menusAt[0].y, 128);
}

TEST_F(RxWindowTest, ADoubleClickInAnEmptyPaneOpensNoMenu) {
    DoubleClick();
    EXPECT_TRUE(view.menusAt.empty());
    EXPECT_EQ(TicksHeldBack(), 0);
    EXPECT_EQ(Copied(*this), u"");
    core.RxPanelMouseUp({});
    EXPECT_TRUE(view.menusAt.empty()) << "no pick is left pending";
}

TEST_F(RxWindowTest, TicksRunWhileThePickedWordsMenuIsOpen) {
    ShowLines({u"CQ QQ9QQ"});
    paneView.Select(u"QQ9QQ");
    std::vector<bool> shown;
    view.whileMenuOpen = [&] {
        flow.Collect(u" K");
        for (int i = 0; i < 11; ++i) {
            flow.CountDownOrShow(pane);
            shown.push_back(pane.Line(0) != u"CQ QQ9QQ");
        }
    };
    view.menuChoice = Item(u"Copy to Worked Callsign");
    DoubleClick();
    // The press's hold-off of ten ticks runs out while the menu is open; the eleventh shows the text.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(fakes::LinesOf(pane), std::vector<std::u16string>{u"CQ QQ9QQ K"});
    // Text shown meanwhile does not change what is copied.
    EXPECT_EQ(fields.set, (Copies{{Field::CallWKD, u"QQ9QQ"}}));
    EXPECT_EQ(TicksHeldBack(), 0);
}

TEST_F(RxWindowTest, TheMouseHoldsTheFlowWhileSelecting) {
    ShowLines({u"CQ DE QQ9QQ"});
    core.RxPanelMouseDown({});
    EXPECT_EQ(TicksHeldBack(), 10);
    core.RxPanelMouseDown({});
    paneView.Select(u"QQ9QQ");
    core.RxPanelMouseUp({});
    EXPECT_EQ(TicksHeldBack(), 4);
    paneView.Select(u" ");  // a selection of blanks is no selection
    core.RxPanelMouseDown({});
    core.RxPanelMouseUp({});
    EXPECT_EQ(TicksHeldBack(), 0);
}

TEST_F(RxWindowTest, TheMouseLeavesTheCounterAloneWhileReceivingIsOff) {
    ShowLines({u"CQ DE QQ9QQ"});
    core.mnuRxEnableClick();
    EXPECT_FALSE(core.IsChecked(ids::kMnuRxEnable));
    paneView.Select(u"QQ9QQ");
    core.RxPanelMouseDown({});
    core.RxPanelMouseUp({});
    DoubleClick();  // the word pick runs all the same
    EXPECT_EQ(view.menusAt.size(), 1u);

    // Everything collected while off is shown on the next tick once receiving is on again.
    flow.Collect(u" K");
    for (int tick = 0; tick < 30; ++tick) flow.CountDownOrShow(pane);
    EXPECT_EQ(fakes::LinesOf(pane), std::vector<std::u16string>{u"CQ DE QQ9QQ"}) << "the mouse let text through";
    core.PopupMenuCommand(ids::kMnuRxEnable);
    EXPECT_TRUE(core.IsChecked(ids::kMnuRxEnable));
    flow.CountDownOrShow(pane);
    EXPECT_EQ(fakes::LinesOf(pane).back(), u"CQ DE QQ9QQ K");
}

// The right button's release counts before the command it chose: switching receiving back on with
// text selected shows what was held on the next tick, not four ticks later.
TEST_F(RxWindowTest, ReceivingBackOnWithTextSelectedShowsTheHeldTextOnTheNextTick) {
    ShowLines({u"CQ DE QQ9QQ"});
    paneView.Select(u"QQ9QQ");
    RightClick(Item(u"Receiving enabled"));
    ASSERT_FALSE(core.IsChecked(ids::kMnuRxEnable));
    flow.Collect(u" K");
    flow.CountDownOrShow(pane);
    ASSERT_EQ(fakes::LinesOf(pane).back(), u"CQ DE QQ9QQ");
    RightClick(Item(u"Receiving enabled"));
    EXPECT_TRUE(core.IsChecked(ids::kMnuRxEnable));
    flow.CountDownOrShow(pane);
    EXPECT_EQ(fakes::LinesOf(pane).back(), u"CQ DE QQ9QQ K");
}

class RxCtrlClick : public RxWindowTest {};

TEST_F(RxCtrlClick, PutsTheMarkedWordUnderTheMouseIntoTheFieldOfItsKind) {
    struct Case {
        const char* what;
        std::u16string_view on;
        std::size_t offset;
        bool shift;
        Copies set;
    };
    const Case cases[] = {
        {"a callsign into the heard callsign", u"QQ9QQ/P", 0, false, {{Field::CallHRD, u"QQ9QQ/P"}}},
        {"from its last character too", u"QQ9QQ/P", 6, false, {{Field::CallHRD, u"QQ9QQ/P"}}},
        {"with Shift into the worked callsign", u"QQ9QQ/P", 3, true, {{Field::CallWKD, u"QQ9QQ/P"}}},
        {"a number into the heard number, its cut figures as digits", u"5NN", 1, false, {{Field::NR1, u"522"}}},
        {"with Shift into the worked number", u"0T1", 2, true, {{Field::NR2, u"001"}}},
        {"N1A counts as a number", u"N1A", 0, false, {{Field::NR1, u"211"}}},
        {"a word of the second row", u"Q0XYZ", 4, false, {{Field::CallHRD, u"Q0XYZ"}}},
        {"lower case as the decoder gave it: the field makes it upper case", u"dl1abc", 0, false,
         {{Field::CallHRD, u"dl1abc"}}},
        {"a plain word", u"TEST", 1, false, {}},
        {"the blank after a callsign", u" 5NN", 0, false, {}},
        {"a lower-case cut number is no number", u"5nn", 0, true, {}},
    };
    ShowLines({u"CQ QQ9QQ/P 5NN 0T1 N1A TEST 5nn", u"DE Q0XYZ dl1abc"});
    for (const Case& c : cases) {
        fields.set.clear();
        CtrlClick(c.on, c.offset, c.shift);
        EXPECT_EQ(fields.set, c.set) << c.what;
    }
    EXPECT_TRUE(view.menusAt.empty()) << "no menu opens";
}

// The gesture and the menu agree: what a Ctrl or Ctrl+Shift click sets is what the menu's copy of
// the same word into the same field sets.
TEST_F(RxCtrlClick, SetsWhatThePanesMenuSetsForTheSameWord) {
    const std::pair<int, ClickKeys> menuItems[] = {
        {ids::kC2, {.control = true}},
        {ids::kC3, {.control = true}},
        {ids::kC4, {.control = true, .shift = true}},
        {ids::kCopytoWorkedCallsign1, {.control = true, .shift = true}},
    };
    for (const std::u16string_view word : {u"QQ9QQ/P", u"5NN", u"0T1", u"TT7", u"NA2A", u"AA1AA"}) {
        int compared = 0;
        for (const auto& [command, keys] : menuItems) {
            const std::optional<FieldPick> pick = PickOfWord(word, keys);
            ASSERT_TRUE(pick);
            pane.Clear();
            fields.set.clear();
            ShowLines({std::u16string(word)});
            paneView.Select(word);
            core.PopupMenuAt({});
            core.PopupMenuCommand(command);
            ASSERT_EQ(fields.set.size(), 1u);
            if (fields.set[0].first != pick->field) continue;  // the menu's item for the other kind
            EXPECT_EQ(fields.set[0].second, pick->text) << std::string(word.begin(), word.end());
            ++compared;
        }
        EXPECT_EQ(compared, 2) << "a heard and a worked field for " << std::string(word.begin(), word.end());
    }
}

TEST_F(RxCtrlClick, AClickOnNoCharacterOrWithoutCtrlOrOfAnotherButtonPicksNothing) {
    ShowLines({u"CQ QQ9QQ/P 5NN"});
    const std::size_t call = 3;
    const ui::TextClick clicks[] = {
        {.position = call, .character = std::nullopt, .control = true},  // past the row's end, below the rows
        {.position = call, .character = call},                          // a plain click
        {.position = call, .character = call, .shift = true},           // Shift alone
        {.button = ui::MouseButton::Right, .position = call, .character = call, .control = true},
        {.button = ui::MouseButton::Middle, .position = call, .character = call, .control = true},
    };
    for (const ui::TextClick& click : clicks) {
        core.RxPanelMouseDown(click);
        core.RxPanelMouseUp(click);
    }
    EXPECT_TRUE(fields.set.empty());
}

// A Ctrl+click is a press and a release like any other: it holds the text for ten ticks while the
// button is down, then lets it through, or holds it four more while the selection it left stands.
TEST_F(RxCtrlClick, CountsForTheHoldOffAsAPressAndARelease) {
    ShowLines({u"CQ QQ9QQ/P 5NN"});
    const std::size_t call = 3;
    const ui::TextClick click{.position = call, .character = call, .control = true};
    core.RxPanelMouseDown(click);
    EXPECT_EQ(TicksHeldBack(), 10);
    core.RxPanelMouseUp(click);
    EXPECT_EQ(TicksHeldBack(), 0) << "nothing selected";
    paneView.Select(u"5NN");
    CtrlClick(u"QQ9QQ/P");
    EXPECT_EQ(TicksHeldBack(), 4) << "the selection is still there to be copied";
    core.mnuRxEnableClick();
    CtrlClick(u"QQ9QQ/P");
    EXPECT_EQ(TicksHeldBack(), -1) << "receiving off: the mouse leaves the counter alone";
    EXPECT_EQ(fields.set.size(), 3u) << "and each click picked all the same";
}

// The second press of a Ctrl+double-click, as the view delivers it (double-click, press, release),
// is no new pick and no word pick: one copy, no menu.
TEST_F(RxCtrlClick, ACtrlDoubleClickPicksOnceAndOpensNoMenu) {
    ShowLines({u"CQ QQ9QQ/P 5NN"});
    const std::size_t call = 3;
    const ui::TextClick click{.position = call, .character = call, .control = true};
    fakes::DoubleClickAsTheControlDelivers(core, click);
    EXPECT_EQ(fields.set, (Copies{{Field::CallHRD, u"QQ9QQ/P"}}));
    EXPECT_TRUE(view.menusAt.empty());
    EXPECT_EQ(TicksHeldBack(), 0);

    // A plain double-click afterwards is one as ever.
    paneView.Select(u"5NN");
    view.menuChoice = Item(u"Copy to Number Heard");
    DoubleClick();
    EXPECT_EQ(view.menusAt.size(), 1u);
    EXPECT_EQ(fields.set.back(), (std::pair<Field, std::u16string>{Field::NR1, u"522"}));
    // And a Ctrl+click after it picks again.
    CtrlClick(u"QQ9QQ/P", 0, true);
    EXPECT_EQ(fields.set.back(), (std::pair<Field, std::u16string>{Field::CallWKD, u"QQ9QQ/P"}));
}

// Each copy item, chosen by the caption the listener reads, fills the field it names.
TEST_F(RxWindowTest, CopyActionsTakeTheSelectionAsTheMenuOpened) {
    struct Case {
        std::u16string_view caption;
        std::u16string selected;
        Field field;
        std::u16string text;
    };
    const Case cases[] = {
        {u"Copy to Heard Callsign", u" qq9qq/p ", Field::CallHRD, u"qq9qq/p"},
        {u"Copy to Number Heard", u"5NN", Field::NR1, u"522"},
        {u"Copy to Number Heard", u"ATT", Field::NR1, u"100"},
        {u"Copy to Number Heard", u"5nn", Field::NR1, u"5nn"},
        {u"Copy to Worked Callsign", u"QQ1QQ ", Field::CallWKD, u"QQ1QQ"},
        {u"Copy to Number Worked", u" 5NN ", Field::NR2, u"522"},
        {u"Copy to Number Worked", u"T1N", Field::NR2, u"012"},
        {u"Copy to Heard Callsign", u"", Field::CallHRD, u""},  // nothing selected empties the field
    };
    ShowLines({u"CQ DE qq9qq/p 5NN ATT 5nn QQ1QQ  5NN T1N"});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.caption.begin(), c.caption.end()) << " on case " << (&c - cases));
        fields.set.clear();
        if (c.selected.empty()) pane.Text().Select(0, 0);
        else paneView.Select(c.selected);
        RightClick(Item(c.caption));
        EXPECT_EQ(fields.set, (Copies{{c.field, c.text}}));
    }
    EXPECT_FALSE(core.PopupMenuCommand(ids::kRxPanel)) << "a command of no item does nothing";
}

// A new item of the table is chosen through the same routine: it must have a handler there.
TEST_F(RxWindowTest, EveryItemOfTheMenuHasItsHandler) {
    for (const auto& item : kPopupMenu) {
        if (ui::IsSeparator(item)) EXPECT_EQ(item.id, 0);
        else EXPECT_TRUE(core.PopupMenuCommand(item.id)) << item.id;
    }
}

TEST_F(RxWindowTest, ClosingTheMenuWithoutAChoiceDoesNothing) {
    ShowLines({u"CQ"});
    paneView.Select(u"CQ");
    RightClick(0);
    EXPECT_TRUE(fields.set.empty());
    pane.Text().Select(0, 0);
    EXPECT_EQ(Copied(*this), u"CQ") << "what the menu took as it opened stays until it opens again";
}

TEST_F(RxWindowTest, ClearRxWhileReceivingKeepsWhatIsHeldBack) {
    ShowLines({u"CQ DE QQ9QQ"});
    flow.Collect(u"QQ1QQ");
    paneView.Select(u"QQ9QQ");
    RightClick(Item(u"Clear Rx"));
    EXPECT_EQ(pane.LineCount(), 0u);
    EXPECT_TRUE(core.IsChecked(ids::kMnuRxEnable));
    // The release with text selected held it for four ticks; the fifth shows it.
    for (int i = 0; i < 4; ++i) flow.CountDownOrShow(pane);
    EXPECT_EQ(pane.LineCount(), 0u);
    flow.CountDownOrShow(pane);
    EXPECT_EQ(fakes::LinesOf(pane), std::vector<std::u16string>{u"QQ1QQ"});
}

TEST_F(RxWindowTest, ClearRxWhileOffDiscardsWhatCameAndSwitchesReceivingOn) {
    ShowLines({u"CQ DE QQ9QQ"});
    RightClick(Item(u"Receiving enabled"));
    for (int i = 0; i < 120; ++i) {
        flow.Collect(u"E");
        flow.CountDownOrShow(pane);
    }
    RightClick(Item(u"Clear Rx"));
    EXPECT_EQ(pane.LineCount(), 0u);
    EXPECT_TRUE(core.IsChecked(ids::kMnuRxEnable));

    flow.Collect(u"TEST");
    flow.CountDownOrShow(pane);
    EXPECT_EQ(fakes::LinesOf(pane), std::vector<std::u16string>{u"TEST"});
}

}  // namespace
}  // namespace corvane::rx
