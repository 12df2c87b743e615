// The check over the application core: the settings window hands the check file on, a callsign typed
// is looked up once the message that pushed it has been handled, the logger watch's tick delivers the
// file read, and a pick from the lists reaches the field and the logger; with no file set, nothing of
// it shows.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/settings_window_settings.h"
#include "fakes/app_core_over_fakes.h"
#include "fakes/fake_form_window.h"
#include "fakes/fake_logger_tree.h"

namespace corvane::app {
namespace {

using fields::Field;
using Rows = fakes::FakeCheckView::Rows;

constexpr char16_t kIni[] = u"C:\\Radio\\corvane.ini";
constexpr char16_t kScp[] = u"C:\\Contest\\MASTER.SCP";

class AppCoreCheckTest : public ::testing::Test, protected fakes::AppCoreOverFakes {
protected:
    void SetUp() override {
        files.disk[kScp] = "# MASTER.SCP\r\nDL1ABC\r\nDL1ABD\r\nQ0XYZ\r\nQ0XYW\r\n";
        tree = fakes::BuildLoggerTree(desktop);
        core.FormCreate();
        settings.FormCreate(fields);
    }
    // Keys typed into the field, each handled as the window's loop handles it: the key's message,
    // then the lookup it posted.
    void Type(Field field, std::u16string_view keys) {
        for (char16_t key : keys) {
            window.Type(core.Panel(), field, std::u16string(1, key));
            core.CheckLookUp();
        }
    }
    // The listener sets the path in the settings window and closes it.
    void CloseSettingsWith(std::u16string path) {
        fields.values[SettingPlace::EdPathCheckFile] = std::move(path);
        settings.FormClose(fields);
    }

    fakes::LoggerTree tree;
    fakes::FakeFormWindow fields;  // the settings window: its three path fields and its place
    SettingsWindowSettings settings{profile, module, fields, core};
};

TEST_F(AppCoreCheckTest, WithNoFileSetNothingIsReadNorShownAndTheMenuItemIsGreyed) {
    EXPECT_FALSE(window.checkOffered);
    Type(Field::CallHRD, u"dl1ab");
    core.Timer1Timer();
    core.S4Click();
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"DL1AB");
    EXPECT_EQ(checkView.shown + checkView.statusShown, 0);
    EXPECT_EQ(checkWorker.posted + stamps.stamped, 0);
    EXPECT_FALSE(window.checkWindowShown);
}

TEST_F(AppCoreCheckTest, ThePathSetInTheSettingsWindowIsUsedFromItsClose) {
    CloseSettingsWith(kScp);
    EXPECT_EQ(profile.Stored(kIni, u"Settings", u"CheckFile"), kScp);
    EXPECT_TRUE(window.checkOffered);
    core.Timer1Timer();
    EXPECT_EQ(checkView.status, u"4 calls in the check file");
    core.S4Click();
    EXPECT_TRUE(window.checkWindowShown);

    // Emptied: nothing of the check shows, and the item has nothing to show.
    CloseSettingsWith(u"");
    EXPECT_FALSE(window.checkOffered);
    EXPECT_FALSE(window.checkWindowShown);
    EXPECT_EQ(checkView.status, u"");
    core.S4Click();
    EXPECT_FALSE(window.checkWindowShown);
}

TEST_F(AppCoreCheckTest, ThePathStoredIsUsedFromTheSettingsWindowsCreation) {
    profile.Set(kIni, u"Settings", u"CheckFile", kScp);
    settings.FormCreate(fields);
    EXPECT_EQ(std::get<std::u16string>(fields.values.at(SettingPlace::EdPathCheckFile)), kScp);
    EXPECT_TRUE(window.checkOffered);
    core.Timer1Timer();
    EXPECT_EQ(checkView.status, u"4 calls in the check file");
}

// The tick takes what the worker read; until then the lists wait, and the typing is looked up then.
TEST_F(AppCoreCheckTest, TheWatchTickDeliversTheFileReadAndTheCallTypedIsLookedUp) {
    checkWorker.holding = true;
    CloseSettingsWith(kScp);
    EXPECT_EQ(checkView.status, u"Reading the check file ...");
    Type(Field::CallWKD, u"q0xy");
    core.Timer1Timer();
    EXPECT_EQ(checkView.Containing(), Rows{}) << "read, not delivered yet";
    checkWorker.RunJobs();
    core.Timer1Timer();
    EXPECT_EQ(checkView.Containing(), (Rows{u"Q0XYW", u"Q0XYZ"}));
    EXPECT_EQ(checkView.status, u"4 calls in the check file");
}

TEST_F(AppCoreCheckTest, TypingACallAfterItsPushFillsTheListsAndAPickReachesTheLogger) {
    CloseSettingsWith(kScp);
    core.Timer1Timer();
    Type(Field::CallHRD, u"dl1abx");
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"DL1ABX");
    EXPECT_EQ(checkView.Containing(), Rows{});
    EXPECT_EQ(checkView.OneOff(), (Rows{u"DL1ABC", u"DL1ABD"}));

    core.Check().CheckListPick(check::CheckList::OneOff, 1);
    EXPECT_EQ(window.FieldText(Field::CallHRD), u"DL1ABD");
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"DL1ABD");
    EXPECT_EQ(window.lights[Field::CallHRD], entry::Light::Delivered);
    EXPECT_EQ(checkView.Containing(), (Rows{u"DL1ABD"})) << "the lists follow the call picked";
    EXPECT_EQ(checkView.focusReturned, 1);

    core.Panel().ClearField(Field::CallHRD);
    Type(Field::CallHRD, u"k1abc");
    EXPECT_EQ(checkView.status, u"not in the check file");
}

// A keystroke's message ends with its push; the lookup is the next message, one for all the changes
// of a message, and it looks up the callsign changed last.
TEST_F(AppCoreCheckTest, TheLookUpFollowsTheMessageThatPushedTheChange) {
    CloseSettingsWith(kScp);
    core.Timer1Timer();
    window.Type(core.Panel(), Field::CallHRD, u"q");
    window.Type(core.Panel(), Field::CallHRD, u"0");
    EXPECT_EQ(desktop.TextOf(tree.heardCall), u"Q0");
    EXPECT_EQ(checkView.shown, 0) << "looked up inside the keystroke's message";
    core.CheckLookUp();
    EXPECT_EQ(checkView.Containing(), (Rows{u"Q0XYW", u"Q0XYZ"}));
    EXPECT_EQ(window.checkLookUpsPosted, 1);

    core.Panel().SetField(Field::CallHRD, u"q0x");
    core.Panel().SetField(Field::CallWKD, u"dl1ab");
    core.Panel().SetField(Field::NR2, u"001");
    core.CheckLookUp();
    EXPECT_EQ(checkView.Containing(), (Rows{u"DL1ABC", u"DL1ABD"})) << "the worked call, changed last";
    core.Panel().ClearAll();
    core.CheckLookUp();
    EXPECT_EQ(checkView.Containing(), Rows{});
    EXPECT_EQ(window.checkLookUpsPosted, 3);

    // Should the message not be posted, the lookup is not lost.
    window.postingCheckLookUps = false;
    window.Type(core.Panel(), Field::CallHRD, u"q");
    window.Type(core.Panel(), Field::CallHRD, u"0");
    EXPECT_EQ(checkView.Containing(), (Rows{u"Q0XYW", u"Q0XYZ"}));
}

}  // namespace
}  // namespace corvane::app
