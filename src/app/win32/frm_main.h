// TfrmMain: the main window with the QSO entry panel, the logger watch and the main menu.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/settings_file.h"
#include "app/win32/form.h"
#include "entry/entry_panel.h"
#include "logger/logger_bridge.h"
#include "logger/logger_watch.h"
#include "platform/win32/win32_platform.h"

namespace corvane::win32 {

class TfrmSettings;
class TfrmRxWindow;

class TfrmMain : public Form, entry::EntryView, logger::WatchHost, app::SettingsHolder {
public:
    explicit TfrmMain(Win32Platform& platform);
    ~TfrmMain() override;

    // Creates the window and its controls and runs FormCreate.
    void Create();
    void SetOtherWindows(TfrmSettings* settings, TfrmRxWindow* rxWindow);
    // Key preview and field navigation: true when the message was used up.
    bool PreTranslateMessage(MSG& msg);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControls();
    void FormCreate();
    void FormClose();
    void OnCommand(int id, int code, HWND control);

    // Event handlers, named after their controls.
    void btnSaveQSOClick() { panel_.SaveClick(); }
    void btnClearClick() { panel_.ClearClick(); }
    void cbHideClick();
    void FieldChange(entry::Field field) { panel_.FieldChanged(field); }
    void FormKeyPress(char16_t key) { panel_.FormKeyPress(key); }
    void Timer1Timer() { watch_.Timer1Timer(); }
    void Timer2Timer();
    void CwTimerTimer();
    void S1Click();
    void S2Click();
    void S3Click();

    // entry::EntryView
    std::u16string FieldText(entry::Field field) override;
    void SetFieldText(entry::Field field, std::u16string_view text) override;
    void FocusField(entry::Field field) override;
    void ShowWarning(std::u16string_view caption, std::u16string_view text) override;
    // logger::WatchHost
    void StartTimer2() override;
    void CloseMainWindow() override;
    // app::SettingsHolder
    void Apply(app::Setting setting, const app::SettingValue& value) override;
    app::SettingValue Current(app::Setting setting) override;

    int FieldIndex(HWND hwnd) const;
    bool IsOwnDescendant(HWND hwnd) const;

    Win32Platform& platform_;
    logger::LoggerBridge bridge_;
    entry::EntryPanel panel_;
    logger::LoggerWatch watch_;

    std::array<HWND, 4> fields_{};  // in the order of entry::Field, which is also the Tab order
    HWND cbHide_ = nullptr;
    HWND lastFocus_ = nullptr;
    HFONT fieldFont_ = nullptr;
    bool settingFieldText_ = false;  // a text set by the program itself is pushed by the panel
    bool closing_ = false;           // a close under way must not be started again by Timer2

    std::u16string mrpPath_, skimmerPath_;
    TfrmSettings* settings_ = nullptr;
    TfrmRxWindow* rxWindow_ = nullptr;
};

}  // namespace corvane::win32
