// A window's stored values, as its creation reads them and its close writes them: the rows of the
// settings table that name the window, each taken to or from where it lives.
#include "app/form_settings.h"

#include <stdexcept>

#include "app/settings_file.h"

namespace corvane::app {
namespace {

SettingValue ReadValue(IniFile& file, const SettingRow& row) {
    switch (row.encoding) {
        case Encoding::Integer:
            return file.ReadInteger(row.section, row.key, row.defaultNumber);
        case Encoding::Boolean:
            return file.ReadBool(row.section, row.key, row.defaultNumber != 0);
        case Encoding::String:
            break;
    }
    return file.ReadString(row.section, row.key, u"");
}

// A holder handing back a value of the wrong type is a programming fault; std::get reports it.
void WriteValue(IniFile& file, const SettingRow& row, const SettingValue& value) {
    switch (row.encoding) {
        case Encoding::Integer:
            file.WriteInteger(row.section, row.key, std::get<std::int32_t>(value));
            return;
        case Encoding::Boolean:
            file.WriteBool(row.section, row.key, std::get<bool>(value));
            return;
        case Encoding::String:
            file.WriteString(row.section, row.key, std::get<std::u16string>(value));
            return;
    }
}

}  // namespace

void ThrowNotHeld(SettingPlace place) {
    throw std::logic_error("a setting names a place its window does not hold: " +
                           std::to_string(static_cast<int>(place)));
}

void FormSettings::FormCreate(ui::PlacedWindow& window) {
    // The path is worked out afresh each time and nothing is kept, so every access sees the file as it is now.
    IniFile file(profile_, SettingsFilePath(module_));
    for (const SettingRow& row : kSettingRows) {
        // Applied before the next read: applying one value may change what the window does next.
        if (row.form == form_) Apply(row, ReadValue(file, row), window);
    }
}

void FormSettings::FormClose(ui::PlacedWindow& window) {
    IniFile file(profile_, SettingsFilePath(module_));
    for (const SettingRow& row : kSettingRows) {
        if (row.form == form_ && row.kept == Kept::ReadAndWritten) WriteValue(file, row, Current(row, window));
    }
}

void FormSettings::Apply(const SettingRow& row, const SettingValue& value, ui::PlacedWindow& window) {
    if (!IsEdge(row.place)) {
        Controls(row.place).SetControlValue(row.place, value);
        return;
    }
    ui::TopLeft at = window.RestoredTopLeft();
    (row.place == SettingPlace::Top ? at.top : at.left) = std::get<std::int32_t>(value);
    window.MoveTopLeft(at);
}

SettingValue FormSettings::Current(const SettingRow& row, const ui::PlacedWindow& window) {
    if (!IsEdge(row.place)) return Controls(row.place).ControlValue(row.place);
    const ui::TopLeft at = window.RestoredTopLeft();
    return row.place == SettingPlace::Top ? at.top : at.left;
}

FormControls& FormSettings::Controls(SettingPlace place) {
    if (!controls_) ThrowNotHeld(place);
    return *controls_;
}

}  // namespace corvane::app
