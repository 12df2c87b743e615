// TfrmMain: the main window. It creates the entry panel's controls and routes their events, its
// timers and its menu to the application core, and does what the core asks of it.
#include "app/win32/frm_main.h"

#include <windowsx.h>

#include "app/main_menu.h"
#include "app/main_window_layout.h"
#include "app/window_ids.h"
#include "platform/win32/wide.h"
#include "ui/light_queries.h"
#include "ui/win32/controls.h"
#include "ui/win32/group_panel.h"
#include "ui/win32/light_frame.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/theme_painter.h"

namespace corvane::win32 {

namespace {

using fields::Field;

// SetTimer wants a nonzero id, so an enum value of 0 becomes id 1, and its bit in runningTimers_
// is 1 << 1 = 2.
UINT_PTR TimerId(app::Timer timer) { return static_cast<UINT_PTR>(timer) + 1; }

// Posted to itself after a callsign field's push: the check's lookup then runs after the keystroke.
constexpr UINT kCheckLookUp = WM_APP + 2;

// In the order of fields::Field.
constexpr int kFieldIds[] = {ids::kEdCallHRD, ids::kEdNR1, ids::kEdCallWKD, ids::kEdNR2};

}  // namespace

TfrmMain::TfrmMain(Win32Platform& platform, const app::RxWindowParts& rxWindow, TfrmCheckWindow& checkWindow)
    : menuMarks_(app::kMarkedMenuItems),
      checkWindow_(checkWindow),
      core_({platform.windows, platform.profile, platform.module, platform.shell, platform.boxes, platform.processes,
             platform.tcp, platform.files, platform.background, platform.clock, platform.stamps, platform.checkWorker},
            {.host = *this, .fields = *this, .placed = *this, .skimmer = *this}, rxWindow,
            {.view = checkWindow, .host = *this}) {}

void TfrmMain::Create() {
    CreateForm({.className = reinterpret_cast<const wchar_t*>(ids::kMainClass),
                .caption = reinterpret_cast<const wchar_t*>(ids::kMainCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                .layout = &app::kMainLayout,
                .menu = ui::win32::BuildMenuBar(app::kMainMenu),
                .barMarks = &menuMarks_,
                .icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON")});
    CreateControls();
    FormCreate();
}

// Places, sizes, fonts and captions come from the layout (app/main_window_layout.h).
void TfrmMain::CreateControls() {
    for (int group : {ids::kGroupBox1, ids::kGroupBox2}) {
        CreateLaidOutControl(group, {.className = ui::win32::kGroupPanelClass, .style = WS_CLIPSIBLINGS,
                                     .exStyle = WS_EX_CONTROLPARENT});
    }
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        fields_[f] = CreateLaidOutControl(kFieldIds[f], {.className = L"EDIT",
                                                         .style = ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP,
                                                         .exStyle = WS_EX_CLIENTEDGE});
        ui::win32::AttachLightFrame(fields_[f]);
    }
    CreateLaidOutControl(ids::kBtnSaveQSO, {.className = L"BUTTON", .style = ui::win32::PushButtonStyle()});
    CreateLaidOutControl(ids::kBtnClear, {.className = L"BUTTON", .style = ui::win32::PushButtonStyle()});
    cbHide_ = CreateLaidOutControl(ids::kCbHide, {.className = L"BUTTON", .style = BS_AUTOCHECKBOX});
    ui::win32::ThemePainter::UseThemeColours(cbHide_);
}

void TfrmMain::FormCreate() {
    // The core starts before the focus is set, because focusing a field sends EN_SETFOCUS and so
    // calls the core's panel.
    core_.FormCreate();
    // Key preview is the event loop's PreTranslateMessage, switched on from here.
    SetFocus(fields_[0]);
}

void TfrmMain::ActivateKeyboardLayout(std::u16string_view layout) {
    // The result is not looked at: a layout that cannot be had leaves the one in use.
    LoadKeyboardLayoutW(ToWide(layout).c_str(), KLF_ACTIVATE);
}

// GA_ROOT follows parents but not owners, so the settings window and message boxes do not count,
// though the main window itself does. Messages posted to the thread have a null window and are
// refused.
bool TfrmMain::IsOwnDescendant(HWND hwnd) const { return hwnd && GetAncestor(hwnd, GA_ROOT) == Hwnd(); }

std::optional<Field> TfrmMain::FieldOf(HWND hwnd) const {
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        if (fields_[f] == hwnd) return static_cast<Field>(f);
    }
    return std::nullopt;
}

bool TfrmMain::PreTranslateMessage(MSG& msg) {
    if (!IsOwnDescendant(msg.hwnd)) return false;
    const std::optional<Field> field = FieldOf(msg.hwnd);
    switch (msg.message) {
        case WM_KEYDOWN:
            if (msg.wParam != VK_TAB) return false;
            core_.Panel().TabKey(field, GetKeyState(VK_SHIFT) < 0);
            return true;
        case WM_CHAR: {
            const auto key = static_cast<char16_t>(msg.wParam);
            core_.Panel().FormKeyPress(key);
            if (field) core_.Panel().FieldKeyPress(*field, key);
            return false;  // the character still reaches the control
        }
        case WM_LBUTTONDBLCLK:
            if (!field) return false;
            DispatchMessageW(&msg);
            core_.Panel().FieldDoubleClicked(*field);
            return true;
        default:
            return false;
    }
}

LRESULT TfrmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_TIMER:
            if (wParam == TimerId(app::Timer::Timer1)) core_.Timer1Timer();
            else if (wParam == TimerId(app::Timer::Timer2)) core_.Timer2Timer();
            else if (wParam == TimerId(app::Timer::CwTimer)) core_.CwTimerTimer();
            else if (wParam == TimerId(app::Timer::SkimmerRetry)) core_.Skimmer().RetryTimerTimer();
            return 0;
        case kCheckLookUp:
            core_.CheckLookUp();
            return 0;
        case ui::kQueryMenuMark:
            return static_cast<LRESULT>(menuMarks_.Of(static_cast<int>(wParam)).value_or(ui::LightMark::None));
        case WM_ACTIVATE:
            // The field is remembered as it takes the focus, so it is known however the focus left
            // (a disabled window loses it before it is deactivated). Activation gives it back, by a
            // message box closing or by a click back from another program alike.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) core_.Panel().WindowActivated();
            return 0;
        case WM_CLOSE:
            core_.FormClose();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_ENDSESSION:
            // The session is ending: nothing is written and nothing is shown again.
            if (wParam) ExitProcess(0);
            return 0;
        default:
            return Form::OnMessage(message, wParam, lParam);
    }
}

void TfrmMain::OnCommand(int id, int code, HWND control) {
    if (const std::optional<Field> field = FieldOf(control)) {
        OnFieldNotification(*field, code);
        return;
    }
    switch (id) {
        case ids::kBtnSaveQSO: if (code == BN_CLICKED) btnSaveQSOClick(); break;
        case ids::kBtnClear: if (code == BN_CLICKED) btnClearClick(); break;
        case ids::kCbHide: if (code == BN_CLICKED) cbHideClick(); break;
        case ids::kMenuStartMrp40: core_.S1Click(); break;
        case ids::kMenuStartSkimmer: core_.S2Click(); break;
        case ids::kMenuSettings: S3Click(); break;
        case ids::kMenuCheck: S4Click(); break;
        default: break;
    }
}

void TfrmMain::OnFieldNotification(Field field, int code) {
    // The flag holds back changes made by SetFieldText; focus notifications pass regardless.
    if (code == EN_CHANGE && !settingFieldText_) core_.Panel().FieldChanged(field);
    if (code == EN_SETFOCUS) core_.Panel().FieldFocused(field);
}

void TfrmMain::S3Click() {
    if (settingsWindow_) settingsWindow_->ShowInFront();
}

std::u16string TfrmMain::FieldText(Field field) {
    return ui::win32::WindowText(fields_[static_cast<std::size_t>(field)]);
}

void TfrmMain::SetFieldText(Field field, std::u16string_view text) {
    // EN_CHANGE arrives while the text is being set, so the flag needs to cover just this one
    // call.
    settingFieldText_ = true;
    ui::win32::SetWindowText(fields_[static_cast<std::size_t>(field)], text);
    settingFieldText_ = false;
}

// The resulting EN_SETFOCUS reaches the panel's FieldFocused before this returns.
void TfrmMain::FocusField(Field field) { SetFocus(fields_[static_cast<std::size_t>(field)]); }

// A new interval for a running timer has no effect; call StopTimer first to change it.
void TfrmMain::StartTimer(app::Timer timer, std::chrono::milliseconds interval) {
    const UINT_PTR id = TimerId(timer);
    // Setting a timer anew would restart its period; a running one is left as it is.
    if (!(runningTimers_ & (1u << id))) SetTimer(Hwnd(), id, static_cast<UINT>(interval.count()), nullptr);
    runningTimers_ |= 1u << id;
}

void TfrmMain::StopTimer(app::Timer timer) {
    const UINT_PTR id = TimerId(timer);
    KillTimer(Hwnd(), id);
    // Clearing the bit lets the next StartTimer set the timer again.
    runningTimers_ &= ~(1u << id);
}

bool TfrmMain::HideBoxChecked() { return Button_GetCheck(cbHide_) == BST_CHECKED; }

// Setting the check by message sends no BN_CLICKED, so cbHideClick does not run.
void TfrmMain::CheckHideBox() { Button_SetCheck(cbHide_, BST_CHECKED); }

void TfrmMain::ShowRxWindow() {
    if (rxWindow_) rxWindow_->ShowInFront();
}

int TfrmMain::PopUpAtCursor(ui::MenuTable menu) {
    POINT at{};
    GetCursorPos(&at);
    return ui::win32::TrackPopupMenuAt(Hwnd(), menu, at);
}

// Only the caption changes. The command id stays, so S2Click handles both starting and cancelling.
void TfrmMain::ShowSkimmerConnecting(bool connecting) {
    ui::win32::SetMenuCaption(Hwnd(), ids::kMenuStartSkimmer,
                              connecting ? skimmer::kCancelConnectingCaption : app::kStartSkimmerCaption);
}

void TfrmMain::ShowFieldLight(Field field, entry::Light light, ui::LightMark mark) {
    ui::win32::SetLightFrame(fields_[static_cast<std::size_t>(field)], mark, static_cast<int>(light));
}

void TfrmMain::ShowMenuMark(int commandId, ui::LightMark mark) {
    if (menuMarks_.Set(commandId, mark)) DrawMenuBar(Hwnd());
}

// WM_DESTROY is handled within this call and posts the quit message that ends the event loop.
// Windows owned by this one are destroyed with it.
void TfrmMain::EndProgram() { DestroyWindow(Hwnd()); }

bool TfrmMain::PostCheckLookUp() { return PostMessageW(Hwnd(), kCheckLookUp, 0, 0) != FALSE; }

void TfrmMain::OfferCheckWindow(bool offered) {
    const UINT wanted = offered ? MF_ENABLED : MF_GRAYED;
    // The item's state before; the bar is drawn again only when it changes.
    const BOOL was = EnableMenuItem(GetMenu(Hwnd()), ids::kMenuCheck, MF_BYCOMMAND | wanted);
    if (was != static_cast<BOOL>(wanted)) DrawMenuBar(Hwnd());
}

}  // namespace corvane::win32
