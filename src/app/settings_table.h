// The settings file's keys, one row each: its section, name and encoding, and where its value lives.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane::app {

// The windows that keep values in the settings file.
enum class SettingsForm { Main, Settings, Rx, Check };

// Where a value lives in its window: the window's top or left edge, a control (named as the control
// is), or the path a Start action launches.
enum class SettingPlace { Top, Left, CbHide, MrpPath, SkimmerPath, EdPathMRP, EdPathCWSkimmer, EdPathCheckFile };

constexpr bool IsEdge(SettingPlace place) { return place == SettingPlace::Top || place == SettingPlace::Left; }

enum class Encoding { Integer, Boolean, String };

// Read when the window is created and written when it closes, or only read.
enum class Kept { ReadAndWritten, ReadOnly };

struct SettingRow {
    SettingsForm form;
    std::u16string_view section, key;
    Encoding encoding;
    std::int32_t defaultNumber;  // integers and Booleans; a string's default is always empty
    SettingPlace place;
    Kept kept = Kept::ReadAndWritten;
};

// A window's creation reads its rows and its close writes those it keeps, each in the order of
// this table, one call each.
inline constexpr std::array kSettingRows{
    SettingRow{SettingsForm::Main, u"Main", u"Top", Encoding::Integer, 100, SettingPlace::Top},
    SettingRow{SettingsForm::Main, u"Main", u"Left", Encoding::Integer, 100, SettingPlace::Left},
    SettingRow{SettingsForm::Main, u"Main", u"Hide", Encoding::Boolean, 0, SettingPlace::CbHide},
    // The decoder paths are read once, at start-up, and launched until the next start: a path
    // chosen meanwhile is written by the settings window alone.
    SettingRow{SettingsForm::Main, u"Settings", u"MRP", Encoding::String, 0, SettingPlace::MrpPath, Kept::ReadOnly},
    SettingRow{SettingsForm::Main, u"Settings", u"CWSkimmer", Encoding::String, 0, SettingPlace::SkimmerPath,
               Kept::ReadOnly},
    SettingRow{SettingsForm::Settings, u"Settings", u"Top", Encoding::Integer, 100, SettingPlace::Top},
    SettingRow{SettingsForm::Settings, u"Settings", u"Left", Encoding::Integer, 100, SettingPlace::Left},
    SettingRow{SettingsForm::Settings, u"Settings", u"MRP", Encoding::String, 0, SettingPlace::EdPathMRP},
    SettingRow{SettingsForm::Settings, u"Settings", u"CWSkimmer", Encoding::String, 0, SettingPlace::EdPathCWSkimmer},
    // The check is no launched program: the settings window hands its path on as it reads and
    // writes it (SettingsWindowSettings), so the main window reads nothing of it. Empty: no check.
    SettingRow{SettingsForm::Settings, u"Settings", u"CheckFile", Encoding::String, 0, SettingPlace::EdPathCheckFile},
    SettingRow{SettingsForm::Rx, u"RxWindow", u"Top", Encoding::Integer, 100, SettingPlace::Top},
    SettingRow{SettingsForm::Rx, u"RxWindow", u"Left", Encoding::Integer, 100, SettingPlace::Left},
    SettingRow{SettingsForm::Check, u"CheckWindow", u"Top", Encoding::Integer, 100, SettingPlace::Top},
    SettingRow{SettingsForm::Check, u"CheckWindow", u"Left", Encoding::Integer, 100, SettingPlace::Left},
};

// A key read by two windows is one key: the same encoding and default wherever it is named.
constexpr bool EachKeyHasOneEncoding() {
    for (const SettingRow& a : kSettingRows) {
        for (const SettingRow& b : kSettingRows) {
            const bool sameKey = a.section == b.section && a.key == b.key;
            if (sameKey && (a.encoding != b.encoding || a.defaultNumber != b.defaultNumber)) return false;
        }
    }
    return true;
}
static_assert(EachKeyHasOneEncoding(), "a key is named twice with two encodings or defaults");

// A control or a path lives in one window, under one key; a window has one top and one left edge.
constexpr bool EachPlaceHoldsOneKey() {
    for (const SettingRow& a : kSettingRows) {
        int rows = 0;
        for (const SettingRow& b : kSettingRows) {
            if (b.place == a.place && (!IsEdge(a.place) || b.form == a.form)) ++rows;
        }
        if (rows != 1) return false;
    }
    return true;
}
static_assert(EachPlaceHoldsOneKey(), "a place is bound to two keys");

}  // namespace corvane::app
