// Where the settings file is found, and each window's creation and close: key order, apply timing,
// refused writes.
#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/form_settings.h"
#include "app/settings_file.h"
#include "fakes/fake_profile.h"

namespace corvane::app {
namespace {

using fakes::FakeModulePath;
using fakes::FakeProfile;

// Runs the settings code against a fake module path and a fake profile that records its calls. The
// location tests check the folder cut from the executable's path and the settings file name built
// on it. The access tests create or close a form through FormSettings, with a RecordingWindow
// standing in for both the placed window and its controls. Two records are compared: the profile's
// calls, for key order and the final flush, and the window's applied values, for when each one
// took effect. Within one test all windows share one profile, so a later window can read what an
// earlier one wrote.
constexpr char16_t kExe[] = u"C:\\Radio\\corvane.exe";
constexpr char16_t kFile[] = u"C:\\Radio\\corvane.ini";

struct AppDirCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its suite.
    const char* name;
    std::u16string executable;
    std::u16string expected;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the namespace of the case
// type; without it a failure would not print the case by its name.
void PrintTo(const AppDirCase& c, std::ostream* out) { *out << c.name; }

// A path of 300 characters whose last separator is its `separatorAt`-th character: a 261-unit buffer
// returns the first 260, so the folder found depends on which side of the cut that separator lies.
AppDirCase LongPath(const char* name, std::size_t separatorAt) {
    // The drive and its separator take 3 characters and the closing separator 1, so the folder is
    // exactly `separatorAt` long: 256 letters for 260. A value under 4 would wrap the unsigned
    // subtraction.
    const std::u16string folder = u"C:\\" + std::u16string(separatorAt - 4, u'a') + u"\\";
    // Fills up to 300 with the file name: for 260 that is 36 letters and the 4 of ".exe".
    // `separatorAt` may therefore be 296 at most.
    const std::u16string path = folder + std::u16string(300 - separatorAt - 4, u'c') + u".exe";
    // With the separator at 261, the 260 characters kept are "C:\" and 257 letters, so the last
    // separator left is the one after the drive.
    return {name, path, separatorAt <= 260 ? folder : u"C:\\"};
}

class SettingsLocation : public ::testing::TestWithParam<AppDirCase> {};

TEST_P(SettingsLocation, CutsAfterTheLastSeparator) {
    FakeModulePath module(GetParam().executable);
    EXPECT_EQ(AppDir(module), GetParam().expected);
    EXPECT_EQ(SettingsFilePath(module), GetParam().expected + u"corvane.ini");
}

// A colon counts as a separator too: "C:x.exe" gives "C:", and the settings file becomes
// "C:corvane.ini", with no backslash added.
INSTANTIATE_TEST_SUITE_P(Paths, SettingsLocation,
                         ::testing::Values(AppDirCase{"Folder", u"C:\\Radio\\x.exe", u"C:\\Radio\\"},
                                           AppDirCase{"DriveOnly", u"C:x.exe", u"C:"},
                                           AppDirCase{"Share", u"\\\\server\\share\\x.exe", u"\\\\server\\share\\"},
                                           LongPath("LastKeptSeparator", 260), LongPath("FirstCutSeparator", 261),
                                           AppDirCase{"NoSeparator", u"x.exe", u""}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A window of the form that gives fixed values to write, and records each value applied with how
// many reads had happened by then: a move as the edge it changed, a control by its place.
class RecordingWindow : public ui::PlacedWindow, public FormControls {
public:
    // One applied value. The read count is part of the comparison, so a right value applied at the
    // wrong time fails as well.
    struct Applied {
        SettingPlace place;
        SettingValue value;
        std::size_t readsSoFar;
        bool operator==(const Applied&) const = default;
    };

    // Keeps a reference to the profile, which must outlive the window. A form without an entry in
    // kClosingAt throws here.
    RecordingWindow(const FakeProfile& profile, SettingsForm form) : at(kClosingAt.at(form)), profile_(profile) {}

    ui::TopLeft RestoredTopLeft() const override { return at; }
    void MoveTopLeft(ui::TopLeft to) override {
        // Each edge is compared with the old corner before that is overwritten, and an unchanged
        // edge leaves no entry: from {300, -5} a move to {300, 8} records Top alone. A move of
        // both edges would give two entries with the same read count.
        if (to.top != at.top) applied.push_back({SettingPlace::Top, to.top, profile_.ReadCount()});
        if (to.left != at.left) applied.push_back({SettingPlace::Left, to.left, profile_.ReadCount()});
        at = to;
    }
    void SetControlValue(SettingPlace place, const SettingValue& value) override {
        // Only recorded: `controls` keeps its fixed values, so what a creation applies never
        // changes what a close would write.
        applied.push_back({place, value, profile_.ReadCount()});
    }
    // A place missing from `controls` throws std::out_of_range, so asking a window for a control
    // it was not given ends the test.
    SettingValue ControlValue(SettingPlace place) override { return controls.at(place); }

    // Where each window stands when it closes (and, until a value is read, when it is created).
    static inline const std::map<SettingsForm, ui::TopLeft> kClosingAt{
        {SettingsForm::Main, {300, -5}},
        {SettingsForm::Settings, {INT32_MIN, 0x20}},
        {SettingsForm::Rx, {-1, 7}},
        {SettingsForm::Check, {640, -3}}};

    ui::TopLeft at;
    std::vector<Applied> applied;
    // Every window starts with the same values whatever its form, which lets a test compare one
    // window's values with what another wrote.
    std::map<SettingPlace, SettingValue> controls{
        {SettingPlace::CbHide, true},
        {SettingPlace::EdPathMRP, std::u16string(u"C:\\MRP\\mrp.exe")},
        {SettingPlace::EdPathCWSkimmer, std::u16string()},
        {SettingPlace::EdPathCheckFile, std::u16string(u"D:\\Contest\\MASTER.SCP")},
    };

private:
    const FakeProfile& profile_;
};

// Each recorded call as one line, so a failed comparison shows the whole sequence.
std::vector<std::u16string> Describe(const FakeProfile& profile) {
    std::vector<std::u16string> lines;
    for (const auto& call : profile.Calls()) {
        switch (call.kind) {
            case FakeProfile::CallKind::Read:
                lines.push_back(u"read " + call.section + u"/" + call.key);
                break;
            case FakeProfile::CallKind::Write:
                // A refused write is listed as well, with its mark, so the attempt and its place
                // in the order stay visible.
                lines.push_back(u"write " + call.section + u"/" + call.key + u"=" + call.value +
                                (call.refused ? u" (refused)" : u""));
                break;
            case FakeProfile::CallKind::Flush:
                lines.push_back(u"flush");
                break;
        }
    }
    return lines;
}

enum class Access { Created, Closed };

class SettingsAccessTest : public ::testing::Test {
protected:
    // The window's creation or close; the window is left for the test to look at.
    RecordingWindow& Run(SettingsForm form, Access access) {
        // The window goes into the fixture's deque, so it is still there for the test when the
        // access below throws.
        RecordingWindow& window = windows.emplace_back(profile, form);
        // Lives for this one access only; a second access in the same test gets a new one.
        FormSettings settings(profile, module, form, &window);
        if (access == Access::Created) {
            // A fresh window stands nowhere a key could put it, so that every edge read shows.
            window.at = {-99999, -99999};
            settings.FormCreate(window);
        } else {
            settings.FormClose(window);
        }
        return window;
    }

    FakeProfile profile;
    FakeModulePath module{kExe};
    // A deque, because adding at its end leaves references to earlier windows valid; a vector
    // could move them while a test still holds one.
    std::deque<RecordingWindow> windows;
};

struct AccessCase {
    const char* name;
    SettingsForm form;
    Access access;
    std::vector<std::u16string> calls;
};

void PrintTo(const AccessCase& c, std::ostream* out) { *out << c.name; }

// Adds the parameter to the common fixture, so that the parameterised test and the plain ones
// share Run and the fakes.
class SettingsAccessOrder : public SettingsAccessTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(SettingsAccessOrder, TouchesItsKeysInOrderThenFlushesOnce) {
    Run(GetParam().form, GetParam().access);
    EXPECT_EQ(Describe(profile), GetParam().calls);
    // The flush is among these calls, so it too must name the settings file.
    for (const auto& call : profile.Calls()) EXPECT_EQ(call.file, kFile);
}

// Top comes before Left in every row. The main window reads the two paths from the Settings
// section when created but writes only its own three keys when closed. Closing the settings window
// writes a top of 0x20 in decimal, as 32, and the smallest 32-bit integer in full.
INSTANTIATE_TEST_SUITE_P(
    Accesses, SettingsAccessOrder,
    ::testing::Values(
        AccessCase{"MainCreated", SettingsForm::Main, Access::Created,
                   {u"read Main/Top", u"read Main/Left", u"read Main/Hide", u"read Settings/MRP",
                    u"read Settings/CWSkimmer", u"flush"}},
        AccessCase{"MainClosed", SettingsForm::Main, Access::Closed,
                   {u"write Main/Top=-5", u"write Main/Left=300", u"write Main/Hide=1", u"flush"}},
        AccessCase{"SettingsCreated", SettingsForm::Settings, Access::Created,
                   {u"read Settings/Top", u"read Settings/Left", u"read Settings/MRP", u"read Settings/CWSkimmer",
                    u"read Settings/CheckFile", u"flush"}},
        AccessCase{"SettingsClosed", SettingsForm::Settings, Access::Closed,
                   {u"write Settings/Top=32", u"write Settings/Left=-2147483648",
                    u"write Settings/MRP=C:\\MRP\\mrp.exe", u"write Settings/CWSkimmer=",
                    u"write Settings/CheckFile=D:\\Contest\\MASTER.SCP", u"flush"}},
        AccessCase{"RxCreated", SettingsForm::Rx, Access::Created,
                   {u"read RxWindow/Top", u"read RxWindow/Left", u"flush"}},
        AccessCase{"RxClosed", SettingsForm::Rx, Access::Closed,
                   {u"write RxWindow/Top=7", u"write RxWindow/Left=-1", u"flush"}},
        AccessCase{"CheckCreated", SettingsForm::Check, Access::Created,
                   {u"read CheckWindow/Top", u"read CheckWindow/Left", u"flush"}},
        AccessCase{"CheckClosed", SettingsForm::Check, Access::Closed,
                   {u"write CheckWindow/Top=-3", u"write CheckWindow/Left=640", u"flush"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsAccessTest, AppliesEachValueBeforeTheNextRead) {
    // The stored texts are not in the form a close writes: "0x20" must be read as 32, and "2" must
    // count as true although a close writes 1. CWSkimmer is left unset, yet its value is still
    // applied.
    profile.Set(kFile, u"Main", u"Top", u"0x20");
    profile.Set(kFile, u"Main", u"Left", u"-1200");
    profile.Set(kFile, u"Main", u"Hide", u"2");
    profile.Set(kFile, u"Settings", u"MRP", u"C:\\MRP\\mrp.exe");
    const RecordingWindow& window = Run(SettingsForm::Main, Access::Created);

    // The counts rise from 1 to 5 because each value is applied before the next key is read. If
    // all keys were read first, each entry would carry 5.
    const std::vector<RecordingWindow::Applied> expected{
        {SettingPlace::Top, std::int32_t{32}, 1},
        {SettingPlace::Left, std::int32_t{-1200}, 2},
        {SettingPlace::CbHide, true, 3},
        {SettingPlace::MrpPath, std::u16string(u"C:\\MRP\\mrp.exe"), 4},
        {SettingPlace::SkimmerPath, std::u16string(), 5},
    };
    EXPECT_EQ(window.applied, expected);
}

TEST_F(SettingsAccessTest, FirstStartReadsDefaultsAndWritesNothing) {
    std::vector<std::pair<SettingPlace, SettingValue>> applied;
    for (SettingsForm form : {SettingsForm::Main, SettingsForm::Settings, SettingsForm::Rx, SettingsForm::Check}) {
        // Run returns a reference into the deque, so the loop may walk `applied` directly; a
        // window returned by value would be gone before the first turn.
        for (const auto& entry : Run(form, Access::Created).applied) applied.emplace_back(entry.place, entry.value);
    }
    using P = SettingPlace;
    // Four windows give 5, 5, 2 and 2 entries, 14 in all. The same two path keys arrive at MrpPath
    // and SkimmerPath in the main window, but at the edit fields in the settings window.
    const std::vector<std::pair<SettingPlace, SettingValue>> defaults{
        {P::Top, std::int32_t{100}},   {P::Left, std::int32_t{100}},         {P::CbHide, false},
        {P::MrpPath, std::u16string()}, {P::SkimmerPath, std::u16string()}, {P::Top, std::int32_t{100}},
        {P::Left, std::int32_t{100}},   {P::EdPathMRP, std::u16string()},   {P::EdPathCWSkimmer, std::u16string()},
        {P::EdPathCheckFile, std::u16string()},
        {P::Top, std::int32_t{100}},   {P::Left, std::int32_t{100}},       {P::Top, std::int32_t{100}},
        {P::Left, std::int32_t{100}},
    };
    EXPECT_EQ(applied, defaults);
    // Defaults are only applied, not stored, so a first start leaves the file unwritten.
    for (const auto& call : profile.Calls()) EXPECT_NE(call.kind, FakeProfile::CallKind::Write);
}

TEST_F(SettingsAccessTest, RefusedWriteEndsTheAccessWithItsMessageAndStillFlushes) {
    // Left is the second of five keys, so one write has gone through before the refusal and three
    // would still follow it.
    profile.RefuseWritesTo(u"Settings", u"Left");
    try {
        Run(SettingsForm::Settings, Access::Closed);
        FAIL() << "a refused write must raise AppError";
    } catch (const AppError& error) {
        EXPECT_EQ(error.Message(), u"Unable to write to C:\\Radio\\corvane.ini");
    }
    // The three paths are not tried after the refusal, and Top, already written, is not taken
    // back.
    const std::vector<std::u16string> expected{u"write Settings/Top=32",
                                               u"write Settings/Left=-2147483648 (refused)", u"flush"};
    EXPECT_EQ(Describe(profile), expected);
}

// The main window reads back its own keys and the paths the settings window wrote.
TEST_F(SettingsAccessTest, ClosingThenCreatingGivesBackWhatWasWritten) {
    Run(SettingsForm::Main, Access::Closed);
    Run(SettingsForm::Settings, Access::Closed);
    const RecordingWindow& created = Run(SettingsForm::Main, Access::Created);

    // The first window run is the main one that closed; it supplies the expected corner and check
    // box. The expected paths can be taken from it too, as the settings window wrote the same
    // fixed values.
    const RecordingWindow& closed = windows.front();
    std::map<SettingPlace, SettingValue> readBack;
    // Keyed by place, so order plays no part here; a place applied twice would keep its last
    // value.
    for (const auto& entry : created.applied) readBack[entry.place] = entry.value;
    const std::map<SettingPlace, SettingValue> expected{
        {SettingPlace::Top, closed.at.top},
        {SettingPlace::Left, closed.at.left},
        {SettingPlace::CbHide, closed.controls.at(SettingPlace::CbHide)},
        {SettingPlace::MrpPath, closed.controls.at(SettingPlace::EdPathMRP)},
        {SettingPlace::SkimmerPath, closed.controls.at(SettingPlace::EdPathCWSkimmer)},
    };
    EXPECT_EQ(readBack, expected);
}

TEST_F(SettingsAccessTest, EachAccessLooksUpTheFileAfresh) {
    Run(SettingsForm::Rx, Access::Created);
    // Moves the program between two accesses. A folder remembered from the first would send the
    // second to the old file, where Top is unset and would come back as 100.
    module.SetPath(u"D:\\Moved\\corvane.exe");
    profile.Set(u"D:\\Moved\\corvane.ini", u"RxWindow", u"Top", u"5");
    const RecordingWindow& moved = Run(SettingsForm::Rx, Access::Created);

    // Left is not in the new file but is applied all the same, which makes two entries.
    ASSERT_EQ(moved.applied.size(), 2u);
    EXPECT_EQ(moved.applied[0].value, SettingValue(std::int32_t{5}));
    EXPECT_EQ(profile.Calls().back().file, u"D:\\Moved\\corvane.ini");
}

}  // namespace
}  // namespace corvane::app
