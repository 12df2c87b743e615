// TfrmSettings: where the listener sets the paths of the two decoder programs.
#pragma once

#include "app/form_settings.h"
#include "app/window_ids.h"
#include "ui/win32/form.h"

namespace corvane::win32 {

class TfrmSettings : public ui::win32::Form, app::FormControls {
public:
    explicit TfrmSettings(app::FormSettings& settings) : settings_(settings) {}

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
    void SetControlValue(int control, const app::SettingValue& value) override;
    app::SettingValue ControlValue(int control) override;
    HWND PathField(int control) const { return control == ids::kEdPathMRP ? edPathMRP_ : edPathCWSkimmer_; }

    app::FormSettings& settings_;
    HWND edPathMRP_ = nullptr, edPathCWSkimmer_ = nullptr;
};

}  // namespace corvane::win32
