// The RX window's logic: hold-off from the mouse, the word pick and its menu, the copy actions, receiving on and off.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fields/field_setter.h"
#include "fakes/fake_rx_view.h"
#include "fakes/fake_text_view.h"
#include "rx/popup_menu.h"
#include "rx/rx_ids.h"
#include "rx/rx_window.h"

namespace corvane::rx {
namespace {

using fields::Field;
using Copies = std::vector<std::pair<Field, std::u16string>>;

class RecordingFieldSetter : public fields::FieldSetter {
public:
    void SetField(Field field, std::u16string_view text) override { set.emplace_back(field, text); }
    Copies set;
};

// The RX window over the real pane's document; only the window's own part (cursor, menu) is faked.
class RxWindowTest : public ::testing::Test {
protected:
    void ShowLines(const std::vector<std::u16string>& lines) { fakes::ShowLines(pane, lines); }
    // A double-click as the control delivers it: press, release, double-click, press, release
    // (which opens the menu), then the command the menu posted.
    void DoubleClick() {
        core.RxPanelMouseDown({});
        core.RxPanelMouseUp({});
        core.RxPanelDblClick();
        core.RxPanelMouseDown({});
        core.RxPanelMouseUp({});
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
    // What "Copy to Heard Callsign" copies now.
    std::u16string Copied() {
        fields.set.clear();
        core.PopupMenuCommand(ids::kC2);
        return fields.set.empty() ? u"(nothing)" : fields.set.back().second;
    }
    // The command of the item a listener reads as `caption`.
    static int Item(std::u16string_view caption) {
        for (const auto& item : kPopupMenu) {
            if (item.caption == caption) return item.id;
        }
        ADD_FAILURE() << "no item reads \"" << std::string(caption.begin(), caption.end()) << "\"";
        return 0;
    }

    fakes::FakeRxView view;
    RxDocument pane;
    fakes::FakeTextView paneView{pane.Text()};
    RxTextFlow flow;
    RecordingFieldSetter fields;
    RxWindowCore core{view, pane, flow, fields};
};

class RxWordPick : public RxWindowTest {};

TEST_F(RxWordPick, FromTheStartOfTheControlsSelection) {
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
        pane.Clear();
        view.menusAt.clear();
        ShowLines(c.lines);
        paneView.Select(c.selected);
        core.RxPanelDblClick();
        core.RxPanelMouseUp({});
        EXPECT_EQ(Copied(), c.copied);
        EXPECT_EQ(view.menusAt.size(), 1u);
        core.RxPanelMouseUp({});
        EXPECT_EQ(view.menusAt.size(), 1u) << "the next release picks nothing";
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
    EXPECT_EQ(Copied(), u"");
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
    EXPECT_EQ(Copied(), u"CQ") << "what the menu took as it opened stays until it opens again";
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
