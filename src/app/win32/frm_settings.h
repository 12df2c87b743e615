// TfrmSettings: where the listener sets the paths of the two decoder programs.
#pragma once

#include "app/settings_file.h"
#include "platform/win32/win32_platform.h"
#include "ui/win32/form.h"

namespace corvane::win32 {

class TfrmSettings : public ui::win32::Form, app::SettingsHolder {
public:
    explicit TfrmSettings(Win32Platform& platform) : platform_(platform) {}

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

    void Apply(app::Setting setting, const app::SettingValue& value) override;
    app::SettingValue Current(app::Setting setting) override;

    Win32Platform& platform_;
    HWND edPathMRP_ = nullptr, edPathCWSkimmer_ = nullptr;
};

}  // namespace corvane::win32
