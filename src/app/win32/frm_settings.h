// TfrmSettings: where the listener sets the paths of the two decoder programs.
#pragma once

#include "app/form_settings.h"
#include "app/window_ids.h"
#include "ui/win32/form.h"

namespace corvane::win32 {

class TfrmSettings : public ui::win32::Form, app::FormControls {
public:
    TfrmSettings(platform::Profile& profile, platform::ModulePath& module)
        : settings_(profile, module, app::SettingsForm::Settings, this) {}

    // Creates the window hidden, owned by the main window, and runs FormCreate.
    void Create(HWND owner);
    // Shows the window, or brings it to the front when it is shown already, and activates it.
    void ShowInFront() override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControls();
    void FormCreate();
    void FormClose();
    void btnMRPClick() { PickFileInto(edPathMRP_); }
    void btnCWSkimmerClick() { PickFileInto(edPathCWSkimmer_); }
    void PickFileInto(HWND field);

    // app::FormControls: the two path fields.
    void SetControlValue(app::SettingPlace place, const app::SettingValue& value) override;
    app::SettingValue ControlValue(app::SettingPlace place) override;
    HWND PathField(app::SettingPlace place) const;

    app::FormSettings settings_;
    HWND edPathMRP_ = nullptr, edPathCWSkimmer_ = nullptr;
};

}  // namespace corvane::win32
