// Each window's keys bound to what they hold: its position (Top and Left each its own) or a control.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/form_settings.h"
#include "app/window_ids.h"
#include "fakes/fake_profile.h"

namespace corvane::app {
namespace {

constexpr char16_t kExe[] = u"C:\\Radio\\corvane.exe";
constexpr char16_t kFile[] = u"C:\\Radio\\corvane.ini";

class Placed : public ui::PlacedWindow {
public:
    ui::TopLeft RestoredTopLeft() const override { return at; }
    void MoveTopLeft(ui::TopLeft to) override { at = to; }
    ui::TopLeft at{};
};

class Controls : public FormControls {
public:
    void SetControlValue(int control, const SettingValue& value) override { values[control] = value; }
    SettingValue ControlValue(int control) override { return values.at(control); }
    std::map<int, SettingValue> values;
};

struct Stored {
    std::u16string section, key, value;
};

struct FormCase {
    const char* name;
    SettingsForm form;
    std::vector<Stored> file;                  // every key of the file, each with its own value
    ui::TopLeft created;                       // where the window stands once its keys are read
    std::map<int, SettingValue> controlsRead;  // what its controls hold then
    ui::TopLeft closing;                       // where it stands, and what its controls hold, at its close
    std::map<int, SettingValue> controlsClosing;
    std::vector<Stored> written;  // what the close leaves in the file
};

// Every key holds a value no other key holds, so a key bound to the wrong place shows.
const std::vector<Stored> kFileOfDistinctValues{
    {u"Main", u"Top", u"11"},          {u"Main", u"Left", u"12"},         {u"Main", u"Hide", u"1"},
    {u"Settings", u"MRP", u"C:\\M.exe"}, {u"Settings", u"CWSkimmer", u"D:\\S.exe"},
    {u"Settings", u"Top", u"21"},      {u"Settings", u"Left", u"22"},     {u"RxWindow", u"Top", u"31"},
    {u"RxWindow", u"Left", u"32"},
};

TEST(FormSettings, EachKeyReachesItsOwnPlaceAndComesBackFromIt) {
    const FormCase cases[] = {
        {"Main", SettingsForm::Main, kFileOfDistinctValues, {12, 11},
         {{ids::kCbHide, true},
          {ids::kMenuStartMrp40, std::u16string(u"C:\\M.exe")},
          {ids::kMenuStartSkimmer, std::u16string(u"D:\\S.exe")}},
         {-7, 400},
         {{ids::kCbHide, false}},
         {{u"Main", u"Top", u"400"}, {u"Main", u"Left", u"-7"}, {u"Main", u"Hide", u"0"},
          // The main window never writes the paths.
          {u"Settings", u"MRP", u"C:\\M.exe"}, {u"Settings", u"CWSkimmer", u"D:\\S.exe"}}},
        {"Settings", SettingsForm::Settings, kFileOfDistinctValues, {22, 21},
         {{ids::kEdPathMRP, std::u16string(u"C:\\M.exe")}, {ids::kEdPathCWSkimmer, std::u16string(u"D:\\S.exe")}},
         {5, -6},
         {{ids::kEdPathMRP, std::u16string(u"E:\\New MRP.exe")}, {ids::kEdPathCWSkimmer, std::u16string(u"")}},
         {{u"Settings", u"Top", u"-6"}, {u"Settings", u"Left", u"5"}, {u"Settings", u"MRP", u"E:\\New MRP.exe"},
          {u"Settings", u"CWSkimmer", u""}, {u"Main", u"Top", u"11"}}},
        {"Rx", SettingsForm::Rx, kFileOfDistinctValues, {32, 31}, {}, {-1, 2}, {},
         {{u"RxWindow", u"Top", u"2"}, {u"RxWindow", u"Left", u"-1"}, {u"Settings", u"Top", u"21"}}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakeProfile profile;
        fakes::FakeModulePath module{kExe};
        for (const Stored& s : c.file) profile.Set(kFile, s.section, s.key, s.value);
        FormSettings settings{profile, module};
        Placed window;
        Controls controls;

        settings.FormCreate(c.form, window, &controls);
        EXPECT_EQ(window.at.left, c.created.left);
        EXPECT_EQ(window.at.top, c.created.top);
        EXPECT_EQ(controls.values, c.controlsRead);

        window.at = c.closing;
        for (const auto& [control, value] : c.controlsClosing) controls.values[control] = value;
        settings.FormClose(c.form, window, &controls);
        for (const Stored& s : c.written) {
            EXPECT_EQ(profile.Stored(kFile, s.section, s.key), std::optional<std::u16string>(s.value))
                << "[" << std::string(s.section.begin(), s.section.end()) << "] "
                << std::string(s.key.begin(), s.key.end());
        }
    }
}

}  // namespace
}  // namespace corvane::app
