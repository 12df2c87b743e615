// Corvane's process entry: the start-up sequence, then the event loop until the main window closes.
#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "app/form_settings.h"
#include "app/win32/error_reporter.h"
#include "app/win32/frm_main.h"
#include "app/win32/frm_settings.h"
#include "check/win32/frm_check_window.h"
#include "platform/win32/win32_platform.h"
#include "rx/rx_document.h"
#include "rx/win32/frm_rx_window.h"
#include "ui/theme_palette.h"
#include "platform/win32/exception_boundary.h"
#include "ui/win32/group_panel.h"
#include "ui/win32/text_view.h"
#include "ui/win32/theme_painter.h"

namespace corvane::win32 {

namespace {

// An error in one creation step is reported and start-up goes on with the next.
void RunStep(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        ReportCurrentException();
    }
}

int StartupShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        if (startup.wShowWindow == SW_SHOWMINNOACTIVE) return SW_SHOWMINNOACTIVE;
        if (startup.wShowWindow == SW_SHOWMAXIMIZED) return SW_SHOWMAXIMIZED;
    }
    return SW_SHOWNORMAL;
}

int RunEventLoop(TfrmMain& main, TfrmSettings& settings) {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        try {
            if (main.PreTranslateMessage(msg)) continue;
            if (settings.Hwnd() && IsDialogMessageW(settings.Hwnd(), &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } catch (...) {
            ReportCurrentException();
        }
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int Run() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    SetExceptionReport(&ReportCurrentException);
    ui::win32::ThemePainter::ApplyProgramTheme(ui::kCorvaneTheme);
    ui::win32::RegisterGroupPanelClass();
    ui::win32::RegisterTextViewClass();

    // Destroyed in reverse order: the core inside the main window goes before the RX and Check
    // windows it writes to and the platform it uses, and the RX pane's text after both.
    Win32Platform platform;
    rx::RxDocument rxPanel;
    TfrmRxWindow frmRxWindow;
    TfrmCheckWindow frmCheckWindow;
    TfrmMain frmMain(platform, {frmRxWindow, rxPanel}, frmCheckWindow);
    TfrmSettings frmSettings(platform.profile, platform.module, frmMain.Core());
    app::FormSettings rxWindowSettings(platform.profile, platform.module, app::SettingsForm::Rx);
    app::FormSettings checkWindowSettings(platform.profile, platform.module, app::SettingsForm::Check);
    RunStep([&] { frmMain.Create(); });
    // Before the settings window, which hands it the check file as it is created.
    RunStep([&] { frmCheckWindow.Create(frmMain.Hwnd(), frmMain.Core().Check(), &checkWindowSettings); });
    RunStep([&] { frmSettings.Create(frmMain.Hwnd()); });
    RunStep([&] { frmRxWindow.Create(frmMain.Hwnd(), frmMain.Core().RxWindow(), rxPanel, &rxWindowSettings); });
    frmMain.SetOtherWindows(&frmRxWindow, &frmSettings);
    ShowWindow(frmMain.Hwnd(), StartupShowCommand());
    UpdateWindow(frmMain.Hwnd());
    return RunEventLoop(frmMain, frmSettings);
}

}  // namespace corvane::win32

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return corvane::win32::Run(); }
