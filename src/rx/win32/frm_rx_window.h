// TfrmRxWindow: the window that shows the decoders' text in its pane.
#pragma once

#include "app/settings_file.h"
#include "app/win32/form.h"
#include "platform/win32/win32_platform.h"

namespace corvane::win32 {

class TfrmRxWindow : public Form, app::SettingsHolder {
public:
    explicit TfrmRxWindow(Win32Platform& platform) : platform_(platform) {}
    ~TfrmRxWindow() override;

    // Creates the window hidden, owned by the main window, and runs FormCreate.
    void Create(HWND owner);
    HWND RxPanel() const { return rxPanel_; }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FormCreate();
    void FormClose();
    void Apply(app::Setting setting, const app::SettingValue& value) override;
    app::SettingValue Current(app::Setting setting) override;

    Win32Platform& platform_;
    HWND rxPanel_ = nullptr;
    HFONT panelFont_ = nullptr;
};

}  // namespace corvane::win32
