// Each window's keys bound to what they hold: its position (Top and Left each its own) or a control.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/form_settings.h"
#include "fakes/fake_form_window.h"
#include "fakes/fake_profile.h"

namespace corvane::app {
namespace {

constexpr char16_t kExe[] = u"C:\\Radio\\corvane.exe";
constexpr char16_t kFile[] = u"C:\\Radio\\corvane.ini";

struct Stored {
    std::u16string section, key, value;
};

struct FormCase {
    const char* name;
    SettingsForm form;
    std::vector<Stored> file;                  // every key of the file, each with its own value
    ui::TopLeft created;                       // where the window stands once its keys are read
    std::map<SettingPlace, SettingValue> controlsRead;  // what its controls hold then
    ui::TopLeft closing;  // where it stands, and what its controls hold, at its close
    std::map<SettingPlace, SettingValue> controlsClosing;
    std::vector<Stored> written;  // what the close leaves in the file
};

// Every key holds a value no other key holds, so a key bound to the wrong place shows.
const std::vector<Stored> kFileOfDistinctValues{
    {u"Main", u"Top", u"11"},          {u"Main", u"Left", u"12"},         {u"Main", u"Hide", u"1"},
    {u"Settings", u"MRP", u"C:\\M.exe"}, {u"Settings", u"CWSkimmer", u"D:\\S.exe"},
    {u"Settings", u"Top", u"21"},      {u"Settings", u"Left", u"22"},     {u"RxWindow", u"Top", u"31"},
    {u"RxWindow", u"Left", u"32"},     {u"Settings", u"CheckFile", u"E:\\M.scp"}, {u"CheckWindow", u"Top", u"41"},
    {u"CheckWindow", u"Left", u"42"},
};

TEST(FormSettings, EachKeyReachesItsOwnPlaceAndComesBackFromIt) {
    const FormCase cases[] = {
        {"Main", SettingsForm::Main, kFileOfDistinctValues, {12, 11},
         {{SettingPlace::CbHide, true},
          {SettingPlace::MrpPath, std::u16string(u"C:\\M.exe")},
          {SettingPlace::SkimmerPath, std::u16string(u"D:\\S.exe")}},
         {-7, 400},
         {{SettingPlace::CbHide, false}},
         {{u"Main", u"Top", u"400"}, {u"Main", u"Left", u"-7"}, {u"Main", u"Hide", u"0"},
          // The main window never writes the paths.
          {u"Settings", u"MRP", u"C:\\M.exe"}, {u"Settings", u"CWSkimmer", u"D:\\S.exe"}}},
        {"Settings", SettingsForm::Settings, kFileOfDistinctValues, {22, 21},
         {{SettingPlace::EdPathMRP, std::u16string(u"C:\\M.exe")},
          {SettingPlace::EdPathCWSkimmer, std::u16string(u"D:\\S.exe")},
          {SettingPlace::EdPathCheckFile, std::u16string(u"E:\\M.scp")}},
         {5, -6},
         {{SettingPlace::EdPathMRP, std::u16string(u"E:\\New MRP.exe")},
          {SettingPlace::EdPathCWSkimmer, std::u16string(u"")},
          {SettingPlace::EdPathCheckFile, std::u16string(u"F:\\New.scp")}},
         {{u"Settings", u"Top", u"-6"}, {u"Settings", u"Left", u"5"}, {u"Settings", u"MRP", u"E:\\New MRP.exe"},
          {u"Settings", u"CWSkimmer", u""}, {u"Settings", u"CheckFile", u"F:\\New.scp"}, {u"Main", u"Top", u"11"},
          {u"CheckWindow", u"Top", u"41"}}},
        {"Rx", SettingsForm::Rx, kFileOfDistinctValues, {32, 31}, {}, {-1, 2}, {},
         {{u"RxWindow", u"Top", u"2"}, {u"RxWindow", u"Left", u"-1"}, {u"Settings", u"Top", u"21"}}},
        {"Check", SettingsForm::Check, kFileOfDistinctValues, {42, 41}, {}, {-8, 9}, {},
         {{u"CheckWindow", u"Top", u"9"}, {u"CheckWindow", u"Left", u"-8"}, {u"RxWindow", u"Top", u"31"},
          {u"Settings", u"CheckFile", u"E:\\M.scp"}}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakeProfile profile;
        fakes::FakeModulePath module{kExe};
        for (const Stored& s : c.file) profile.Set(kFile, s.section, s.key, s.value);
        fakes::FakeFormWindow window;
        FormSettings settings{profile, module, c.form, &window};

        settings.FormCreate(window);
        EXPECT_EQ(window.at.left, c.created.left);
        EXPECT_EQ(window.at.top, c.created.top);
        EXPECT_EQ(window.values, c.controlsRead);

        window.at = c.closing;
        for (const auto& [control, value] : c.controlsClosing) window.values[control] = value;
        settings.FormClose(window);
        for (const Stored& s : c.written) {
            EXPECT_EQ(profile.Stored(kFile, s.section, s.key), std::optional<std::u16string>(s.value))
                << "[" << std::string(s.section.begin(), s.section.end()) << "] "
                << std::string(s.key.begin(), s.key.end());
        }
    }
}

TEST(FormSettings, TheRxWindowStoresItsPositionWhenClosed) {
    fakes::FakeProfile profile;
    fakes::FakeModulePath module{kExe};
    fakes::FakeFormWindow placed;
    FormSettings rxWindowSettings(profile, module, SettingsForm::Rx);
    profile.Set(kFile, u"RxWindow", u"Top", u"0x20");
    rxWindowSettings.FormCreate(placed);
    EXPECT_EQ(placed.at.top, 32);
    EXPECT_EQ(placed.at.left, 100);
    placed.at = {-5, 7};
    rxWindowSettings.FormClose(placed);
    EXPECT_EQ(profile.Stored(kFile, u"RxWindow", u"Left"), u"-5");
    EXPECT_EQ(profile.Stored(kFile, u"RxWindow", u"Top"), u"7");
    EXPECT_FALSE(profile.Stored(kFile, u"Main", u"Top"));
}

// A key bound to a control its window was not given is a fault that shows, not a value dropped.
TEST(FormSettings, AKeyWithNowhereToGoRaises) {
    fakes::FakeProfile profile;
    fakes::FakeModulePath module{kExe};
    fakes::FakeFormWindow placed;
    FormSettings withoutControls(profile, module, SettingsForm::Main);
    EXPECT_THROW(withoutControls.FormCreate(placed), std::logic_error);
    EXPECT_THROW(withoutControls.FormClose(placed), std::logic_error);
}

}  // namespace
}  // namespace corvane::app
