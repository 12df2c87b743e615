// A window in memory that its stored values are read into and taken back from: where it stands, and
// what each of its controls holds.
#pragma once

#include <map>

#include "app/form_settings.h"
#include "ui/window_position.h"

namespace corvane::fakes {

class FakeFormWindow : public ui::PlacedWindow, public app::FormControls {
public:
    ui::TopLeft RestoredTopLeft() const override { return at; }
    void MoveTopLeft(ui::TopLeft to) override { at = to; }
    void SetControlValue(app::SettingPlace place, const app::SettingValue& value) override { values[place] = value; }
    // A control never given a value raises: a value read from nowhere would hide a key gone astray.
    app::SettingValue ControlValue(app::SettingPlace place) override { return values.at(place); }

    ui::TopLeft at{};
    std::map<app::SettingPlace, app::SettingValue> values;
};

}  // namespace corvane::fakes
