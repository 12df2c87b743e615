// TfrmSettings: where the listener sets the paths of the two decoder programs and of the check file.
#pragma once

#include "app/form_settings.h"
#include "app/settings_window_settings.h"
#include "app/window_ids.h"
#include "ui/win32/form.h"

namespace corvane::win32 {

class TfrmSettings : public ui::win32::Form, app::FormControls {
public:
    // `check` takes the check file from the window's creation and each of its closes.
    TfrmSettings(platform::Profile& profile, platform::ModulePath& module, app::CheckFileUser& check)
        : module_(module), settings_(profile, module, *this, check) {}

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
    void btnMRPClick() { PickProgramInto(edPathMRP_); }
    void btnCWSkimmerClick() { PickProgramInto(edPathCWSkimmer_); }
    void btnCheckFileClick();
    void PickProgramInto(HWND field);

    // app::FormControls: the three path fields.
    void SetControlValue(app::SettingPlace place, const app::SettingValue& value) override;
    app::SettingValue ControlValue(app::SettingPlace place) override;
    HWND PathField(app::SettingPlace place) const;

    platform::ModulePath& module_;
    app::SettingsWindowSettings settings_;
    HWND edPathMRP_ = nullptr, edPathCWSkimmer_ = nullptr, edPathCheckFile_ = nullptr;
};

}  // namespace corvane::win32
