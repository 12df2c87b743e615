// Where the settings file is found, and the six accesses: key order, apply timing, refused writes.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_error.h"
#include "app/settings_file.h"
#include "fakes/fake_profile.h"

namespace corvane::app {
namespace {

using fakes::FakeModulePath;
using fakes::FakeProfile;

// Follows a settings access from the program's own path to the calls made on the settings file. A
// fake module path supplies the executable, from which the folder and then the file are derived.
// RunSettingsAccess moves values between a fake profile, which logs reads, writes and flushes, and
// a holder, which supplies values to write and logs the ones applied. The tests compare these two
// logs with expected sequences. The holder also notes the profile's read count, and that links the
// order of the two logs.
constexpr char16_t kExe[] = u"C:\\Radio\\corvane.exe";
// The file that kExe leads to. Values stored under another path would not be found by an access
// that runs with kExe.
constexpr char16_t kFile[] = u"C:\\Radio\\corvane.ini";

// The expected folder includes its trailing separator, because the file name is appended to it
// directly.
struct AppDirCase {
    const char* name;
    std::u16string executable;
    std::u16string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AppDirCase. Without it a failure would show the parameter's raw bytes.
void PrintTo(const AppDirCase& c, std::ostream* out) { *out << c.name; }

// A path of 300 characters whose last separator is its `separatorAt`-th character: a 261-unit buffer
// returns the first 260, so the folder found depends on which side of the cut that separator lies.
AppDirCase LongPath(const char* name, std::size_t separatorAt) {
    // The 4 taken off is "C:\" plus the closing separator. With separatorAt 260 the folder is 3 +
    // 256 + 1 = 260 characters, and 36 more plus ".exe" bring the path to 300.
    const std::u16string folder = u"C:\\" + std::u16string(separatorAt - 4, u'a') + u"\\";
    const std::u16string path = folder + std::u16string(300 - separatorAt - 4, u'c') + u".exe";
    // At 260 the separator is the last character kept, so the whole folder is found. At 261 it is
    // the first one lost, and the search falls back to the separator after the drive.
    return {name, path, separatorAt <= 260 ? folder : u"C:\\"};
}

class SettingsLocation : public ::testing::TestWithParam<AppDirCase> {};

TEST_P(SettingsLocation, CutsAfterTheLastSeparator) {
    FakeModulePath module(GetParam().executable);
    EXPECT_EQ(AppDir(module), GetParam().expected);
    // With no separator in the path the folder is empty, and the result is the bare file name.
    EXPECT_EQ(SettingsFilePath(module), GetParam().expected + u"corvane.ini");
}

// A drive's colon counts as a separator too: "C:x.exe" gives "C:", with no backslash added.
INSTANTIATE_TEST_SUITE_P(Paths, SettingsLocation,
                         ::testing::Values(AppDirCase{"Folder", u"C:\\Radio\\x.exe", u"C:\\Radio\\"},
                                           AppDirCase{"DriveOnly", u"C:x.exe", u"C:"},
                                           AppDirCase{"Share", u"\\\\server\\share\\x.exe", u"\\\\server\\share\\"},
                                           LongPath("LastKeptSeparator", 260), LongPath("FirstCutSeparator", 261),
                                           AppDirCase{"NoSeparator", u"x.exe", u""}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Gives fixed values to write and records each applied value with how many reads had happened by then.
class RecordingHolder : public SettingsHolder {
public:
    // The defaulted comparison covers the read count as well, so comparing two lists checks the
    // timing along with the values.
    struct Applied {
        Setting setting;
        SettingValue value;
        std::size_t readsSoFar;
        bool operator==(const Applied&) const = default;
    };

    // Only a reference is kept, so the profile must outlive the holder.
    explicit RecordingHolder(const FakeProfile& profile) : profile_(profile) {}

    void Apply(Setting setting, const SettingValue& value) override {
        // The count already includes the read that produced this value: the first value applied is
        // recorded with 1, not 0.
        applied.push_back({setting, value, profile_.ReadCount()});
    }
    // A setting missing from the map makes at() throw, where operator[] would quietly insert a
    // default value.
    SettingValue Current(Setting setting) override { return current.at(setting); }

    std::vector<Applied> applied;
    // The values cover the awkward cases of writing: negative numbers, the smallest 32-bit
    // integer, an empty path, and 0x20, which must reach the file as decimal 32.
    std::map<Setting, SettingValue> current{
        {Setting::MainTop, std::int32_t{-5}},      {Setting::MainLeft, std::int32_t{300}},
        {Setting::MainHide, true},                 {Setting::MrpPath, std::u16string(u"C:\\MRP\\mrp.exe")},
        {Setting::SkimmerPath, std::u16string()}, {Setting::SettingsTop, std::int32_t{0x20}},
        {Setting::SettingsLeft, INT32_MIN},        {Setting::RxTop, std::int32_t{7}},
        {Setting::RxLeft, std::int32_t{-1}},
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
                // A refused write is listed as well, marked as such, so the log shows attempts and
                // not just what was stored.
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

class SettingsAccessTest : public ::testing::Test {
protected:
    void Run(SettingsAccess access) { RunSettingsAccess(access, holder, profile, module); }

    FakeProfile profile;
    // The holder below is built from profile, so profile has to be declared before it. Members are
    // constructed in the order of their declaration.
    FakeModulePath module{kExe};
    RecordingHolder holder{profile};
};

struct AccessCase {
    const char* name;
    SettingsAccess access;
    std::vector<std::u16string> calls;
};

void PrintTo(const AccessCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one from SettingsAccessTest.
class SettingsAccessOrder : public SettingsAccessTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(SettingsAccessOrder, TouchesItsKeysInOrderThenFlushesOnce) {
    Run(GetParam().access);
    EXPECT_EQ(Describe(profile), GetParam().calls);
    // The flush is checked here too: it must name the same file as the reads or writes before it.
    for (const auto& call : profile.Calls()) EXPECT_EQ(call.file, kFile);
}

// The two program paths are read when either the main or the settings window is created, but
// written only when the settings window closes. The main window's closing leaves them alone.
INSTANTIATE_TEST_SUITE_P(
    Accesses, SettingsAccessOrder,
    ::testing::Values(
        AccessCase{"MainCreated", SettingsAccess::MainCreated,
                   {u"read Main/Top", u"read Main/Left", u"read Main/Hide", u"read Settings/MRP",
                    u"read Settings/CWSkimmer", u"flush"}},
        AccessCase{"MainClosed", SettingsAccess::MainClosed,
                   {u"write Main/Top=-5", u"write Main/Left=300", u"write Main/Hide=1", u"flush"}},
        AccessCase{"SettingsCreated", SettingsAccess::SettingsCreated,
                   {u"read Settings/Top", u"read Settings/Left", u"read Settings/MRP", u"read Settings/CWSkimmer",
                    u"flush"}},
        AccessCase{"SettingsClosed", SettingsAccess::SettingsClosed,
                   {u"write Settings/Top=32", u"write Settings/Left=-2147483648",
                    u"write Settings/MRP=C:\\MRP\\mrp.exe", u"write Settings/CWSkimmer=", u"flush"}},
        AccessCase{"RxCreated", SettingsAccess::RxCreated, {u"read RxWindow/Top", u"read RxWindow/Left", u"flush"}},
        AccessCase{"RxClosed", SettingsAccess::RxClosed,
                   {u"write RxWindow/Top=7", u"write RxWindow/Left=-1", u"flush"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsAccessTest, AppliesEachValueBeforeTheNextRead) {
    // The stored texts differ from the values applied: "0x20" arrives as 32 and "2" as true.
    // CWSkimmer is left unset and is still applied, as an empty string.
    profile.Set(kFile, u"Main", u"Top", u"0x20");
    profile.Set(kFile, u"Main", u"Left", u"-1200");
    profile.Set(kFile, u"Main", u"Hide", u"2");
    profile.Set(kFile, u"Settings", u"MRP", u"C:\\MRP\\mrp.exe");
    Run(SettingsAccess::MainCreated);

    // The last number in each row is the count of reads so far. Reading everything first and
    // applying afterwards would give 5 in all the rows.
    const std::vector<RecordingHolder::Applied> expected{
        {Setting::MainTop, std::int32_t{32}, 1},
        {Setting::MainLeft, std::int32_t{-1200}, 2},
        {Setting::MainHide, true, 3},
        {Setting::MrpPath, std::u16string(u"C:\\MRP\\mrp.exe"), 4},
        {Setting::SkimmerPath, std::u16string(), 5},
    };
    EXPECT_EQ(holder.applied, expected);
}

TEST_F(SettingsAccessTest, FirstStartReadsDefaultsAndWritesNothing) {
    Run(SettingsAccess::MainCreated);
    Run(SettingsAccess::SettingsCreated);
    Run(SettingsAccess::RxCreated);

    // The read counts are dropped because they run on across the three accesses and do not matter
    // here.
    std::vector<std::pair<Setting, SettingValue>> applied;
    for (const auto& entry : holder.applied) applied.emplace_back(entry.setting, entry.value);
    // Eleven values in the order applied: five for the main window, four for settings, two for the
    // RX window. The two paths occur twice because two of the accesses read them.
    const std::vector<std::pair<Setting, SettingValue>> defaults{
        {Setting::MainTop, std::int32_t{100}},     {Setting::MainLeft, std::int32_t{100}},
        {Setting::MainHide, false},                {Setting::MrpPath, std::u16string()},
        {Setting::SkimmerPath, std::u16string()}, {Setting::SettingsTop, std::int32_t{100}},
        {Setting::SettingsLeft, std::int32_t{100}}, {Setting::MrpPath, std::u16string()},
        {Setting::SkimmerPath, std::u16string()}, {Setting::RxTop, std::int32_t{100}},
        {Setting::RxLeft, std::int32_t{100}},
    };
    EXPECT_EQ(applied, defaults);
    for (const auto& call : profile.Calls()) EXPECT_NE(call.kind, FakeProfile::CallKind::Write);
}

TEST_F(SettingsAccessTest, RefusedWriteEndsTheAccessWithItsMessageAndStillFlushes) {
    // Left is the second of the four keys this access writes, so there is one write before the
    // refusal and there would be two after it.
    profile.RefuseWritesTo(u"Settings", u"Left");
    try {
        Run(SettingsAccess::SettingsClosed);
        FAIL() << "a refused write must raise AppError";
    } catch (const AppError& error) {
        EXPECT_EQ(error.Message(), u"Unable to write to C:\\Radio\\corvane.ini");
    }
    // Neither path is attempted after the refusal, yet the flush still comes last. Top, written
    // earlier, is not taken back.
    const std::vector<std::u16string> expected{u"write Settings/Top=32",
                                               u"write Settings/Left=-2147483648 (refused)", u"flush"};
    EXPECT_EQ(Describe(profile), expected);
}

TEST_F(SettingsAccessTest, ClosingThenCreatingGivesBackWhatWasWritten) {
    Run(SettingsAccess::MainClosed);
    // This has to run before MainCreated, since it is the access that writes the two paths read
    // there.
    Run(SettingsAccess::SettingsClosed);
    Run(SettingsAccess::MainCreated);

    std::map<Setting, SettingValue> readBack;
    for (const auto& entry : holder.applied) readBack[entry.setting] = entry.value;
    for (const auto& [setting, value] : readBack) EXPECT_EQ(value, holder.current.at(setting));
    // The loop above would also pass on an empty map. The count proves that three main window
    // values and two paths were really read back.
    EXPECT_EQ(readBack.size(), 5u);
}

TEST_F(SettingsAccessTest, EachAccessLooksUpTheFileAfresh) {
    Run(SettingsAccess::RxCreated);
    module.SetPath(u"D:\\Moved\\corvane.exe");
    // Only the moved file holds a Top of 5. A path remembered from the first access would give the
    // default of 100 instead.
    profile.Set(u"D:\\Moved\\corvane.ini", u"RxWindow", u"Top", u"5");
    Run(SettingsAccess::RxCreated);

    // Each run applies Top and then Left, so index 2 is the second run's Top. The assertion stops
    // the test before a shorter list could be indexed out of range.
    ASSERT_EQ(holder.applied.size(), 4u);
    EXPECT_EQ(holder.applied[2].value, SettingValue(std::int32_t{5}));
    EXPECT_EQ(profile.Calls().back().file, u"D:\\Moved\\corvane.ini");
}

}  // namespace
}  // namespace corvane::app
