// TfrmMain: the main window. It creates the entry panel's controls and routes their events, its
// timers and its menu to the application core, and does what the core asks of it.
#pragma once

#include <array>
#include <optional>

#include "app/app_core.h"
#include "app/check_window_host.h"
#include "app/main_window_host.h"
#include "check/win32/frm_check_window.h"
#include "platform/win32/win32_platform.h"
#include "ui/menu_marks.h"
#include "ui/win32/form.h"

namespace corvane::win32 {

class TfrmMain : public ui::win32::Form,
                 app::MainWindowHost,
                 entry::EntryView,
                 skimmer::SkimmerWindow,
                 app::CheckWindowHost {
public:
    TfrmMain(Win32Platform& platform, const app::RxWindowParts& rxWindow, TfrmCheckWindow& checkWindow);

    // Creates the window and its controls and runs FormCreate.
    void Create();
    // The windows that "Start MRP40" and "Settings" show.
    void SetOtherWindows(ui::win32::Form* rxWindow, ui::win32::Form* settingsWindow) {
        rxWindow_ = rxWindow;
        settingsWindow_ = settingsWindow;
    }
    app::AppCore& Core() { return core_; }
    // Key preview and Tab over the four fields: true when the message was used up.
    bool PreTranslateMessage(MSG& msg);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControls();
    void FormCreate();
    void OnCommand(int id, int code, HWND control);
    void OnFieldNotification(fields::Field field, int code);
    void btnSaveQSOClick() { core_.Panel().Save(); }
    void btnClearClick() { core_.Panel().ClearAll(); }
    void cbHideClick() { core_.HideBoxClicked(HideBoxChecked()); }
    void S3Click();  // "Settings"
    void S4Click() { core_.S4Click(); }  // "Check"

    // app::MainWindowHost
    void ActivateKeyboardLayout(std::u16string_view layout) override;
    void StartTimer(app::Timer timer, std::chrono::milliseconds interval) override;
    void StopTimer(app::Timer timer) override;
    bool HideBoxChecked() override;
    void CheckHideBox() override;
    void ShowRxWindow() override;
    void ShowSkimmerConnecting(bool connecting) override;
    void ShowMenuMark(int commandId, ui::LightMark mark) override;
    void EndProgram() override;
    // entry::EntryView
    std::u16string FieldText(fields::Field field) override;
    void SetFieldText(fields::Field field, std::u16string_view text) override;
    void FocusField(fields::Field field) override;
    void ShowFieldLight(fields::Field field, entry::Light light, ui::LightMark mark) override;
    // skimmer::SkimmerWindow
    int PopUpAtCursor(ui::MenuTable menu) override;
    void StartRetryTimer(std::chrono::milliseconds pause) override { StartTimer(app::Timer::SkimmerRetry, pause); }
    void StopRetryTimer() override { StopTimer(app::Timer::SkimmerRetry); }
    // app::CheckWindowHost
    void OfferCheckWindow(bool offered) override;
    void ShowOrHideCheckWindow() override { checkWindow_.ShowOrHide(); }
    void HideCheckWindow() override { checkWindow_.Hide(); }
    bool PostCheckLookUp() override;

    std::optional<fields::Field> FieldOf(HWND hwnd) const;
    bool IsOwnDescendant(HWND hwnd) const;

    ui::MenuMarks menuMarks_;  // what the menu bar's Start items show
    TfrmCheckWindow& checkWindow_;
    app::AppCore core_;
    std::array<HWND, 4> fields_{};  // in the order of fields::Field
    HWND cbHide_ = nullptr;
    bool settingFieldText_ = false;  // a text set by the program itself is pushed by the panel
    unsigned runningTimers_ = 0;     // one bit per timer id
    ui::win32::Form* rxWindow_ = nullptr;
    ui::win32::Form* settingsWindow_ = nullptr;
};

}  // namespace corvane::win32
