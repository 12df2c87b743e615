// TfrmMain: the main window with the QSO entry panel, the logger watch and the main menu.
#include "app/win32/frm_main.h"

#include <windowsx.h>

#include "app/program_launcher.h"
#include "app/win32/control_text.h"
#include "app/win32/error_reporter.h"
#include "app/window_ids.h"
#include "rx/win32/frm_rx_window.h"
#include "app/win32/frm_settings.h"
#include "app/win32/group_panel.h"
#include "app/win32/theme_painter.h"
#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

using entry::Field;

enum TimerId : UINT_PTR { kTimer1 = 1, kTimer2 = 2, kCwTimer = 3 };
constexpr UINT kTimer1Interval = 500, kTimer2Interval = 1000, kCwTimerInterval = 500;

struct GroupLayout {
    int id;
    const wchar_t* caption;
    int x, y, width, height;
};
struct FieldLayout {
    int id, group;
    int x, y, width, height;  // inside the group
};

constexpr GroupLayout kGroups[] = {
    {ids::kGroupBox1, L"Heard", 0, 2, 280, 65},
    {ids::kGroupBox2, L"Worked", 286, 2, 278, 65},
};
// In the order of entry::Field.
constexpr FieldLayout kFields[] = {
    {ids::kEdCallHRD, 0, 2, 18, 180, 37},
    {ids::kEdNR1, 0, 185, 18, 90, 37},
    {ids::kEdCallWKD, 1, 2, 18, 180, 37},
    {ids::kEdNR2, 1, 185, 18, 90, 37},
};

DWORD PushButtonStyle() { return ThemePainter::Current() ? BS_OWNERDRAW : BS_PUSHBUTTON; }

HMENU MainMenu() {
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, ids::kMenuStartMrp40, L"Start MRP40");
    AppendMenuW(menu, MF_STRING, ids::kMenuStartSkimmer, L"Start CW Skimmer");
    AppendMenuW(menu, MF_STRING, ids::kMenuSettings, L"Settings");
    return menu;
}

}  // namespace

TfrmMain::TfrmMain(Win32Platform& platform)
    : platform_(platform),
      bridge_(platform.windows),
      panel_(*this, bridge_),
      watch_(bridge_, *this, [this](std::u16string_view text) { panel_.SetFieldText(Field::NR1, text); }) {}

TfrmMain::~TfrmMain() {
    if (fieldFont_) DeleteObject(fieldFont_);
    if (baseFont_) DeleteObject(baseFont_);
}

void TfrmMain::Create() {
    baseFont_ = CreateTahoma(11);
    fieldFont_ = CreateTahoma(24, FW_BOLD);
    CreateForm({.className = reinterpret_cast<const wchar_t*>(ids::kMainClass),
                .caption = reinterpret_cast<const wchar_t*>(ids::kMainCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                .clientWidth = 573,
                .clientHeight = 100,
                .menu = MainMenu(),
                .icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON")});
    CreateControls();
    SetTimer(Hwnd(), kTimer1, kTimer1Interval, nullptr);
    FormCreate();
}

void TfrmMain::CreateControls() {
    HWND groups[2]{};
    for (int g = 0; g < 2; ++g) {
        const GroupLayout& layout = kGroups[g];
        groups[g] = CreateControl({.className = kGroupPanelClass, .text = layout.caption,
                                   .style = WS_CLIPSIBLINGS, .exStyle = WS_EX_CONTROLPARENT,
                                   .x = layout.x, .y = layout.y, .width = layout.width, .height = layout.height,
                                   .id = layout.id});
    }
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        const FieldLayout& layout = kFields[f];
        fields_[f] = CreateControl({.className = L"EDIT", .style = ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP,
                                    .exStyle = WS_EX_CLIENTEDGE, .x = layout.x, .y = layout.y,
                                    .width = layout.width, .height = layout.height, .parent = groups[layout.group],
                                    .id = layout.id, .font = fieldFont_});
    }
    CreateControl({.className = L"BUTTON", .text = L"Save QSO", .style = PushButtonStyle(),
                   .x = 216, .y = 71, .width = 129, .height = 25, .id = ids::kBtnSaveQSO});
    CreateControl({.className = L"BUTTON", .text = L"Clear", .style = PushButtonStyle(),
                   .x = 16, .y = 72, .width = 121, .height = 25, .id = ids::kBtnClear});
    cbHide_ = CreateControl({.className = L"BUTTON", .text = L"Hide Contest Window Quorlog", .style = BS_AUTOCHECKBOX,
                             .x = 384, .y = 73, .width = 175, .height = 17, .id = ids::kCbHide});
    ThemePainter::UseThemeColours(cbHide_);
}

void TfrmMain::FormCreate() {
    // US English, so the letters typed are the ones a callsign needs; the old layout is not restored.
    LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE);
    app::RunSettingsAccess(app::SettingsAccess::MainCreated, *this, platform_.profile, platform_.module);
    // Key preview is the message loop's PreTranslateMessage, switched on from here.
    SetFocus(fields_[0]);
}

void TfrmMain::SetOtherWindows(TfrmSettings* settings, TfrmRxWindow* rxWindow) {
    settings_ = settings;
    rxWindow_ = rxWindow;
}

bool TfrmMain::IsOwnDescendant(HWND hwnd) const { return hwnd && GetAncestor(hwnd, GA_ROOT) == Hwnd(); }

int TfrmMain::FieldIndex(HWND hwnd) const {
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        if (fields_[f] == hwnd) return static_cast<int>(f);
    }
    return -1;
}

bool TfrmMain::PreTranslateMessage(MSG& msg) {
    if (!IsOwnDescendant(msg.hwnd)) return false;
    const int field = FieldIndex(msg.hwnd);
    switch (msg.message) {
        case WM_KEYDOWN:
            if (msg.wParam != VK_TAB) return false;
            {
                // Tab moves only between the four fields, in their order.
                const int count = static_cast<int>(fields_.size());
                const int step = (GetKeyState(VK_SHIFT) < 0) ? count - 1 : 1;
                SetFocus(fields_[static_cast<std::size_t>(field < 0 ? 0 : (field + step) % count)]);
            }
            return true;
        case WM_CHAR: {
            const auto key = static_cast<char16_t>(msg.wParam);
            FormKeyPress(key);
            if (field >= 0) panel_.FieldKeyPress(static_cast<Field>(field), key);
            return false;  // the character still reaches the control
        }
        case WM_LBUTTONDBLCLK:
            if (field < 0) return false;
            DispatchMessageW(&msg);
            panel_.FieldDoubleClicked(static_cast<Field>(field));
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
            if (wParam == kTimer1) Timer1Timer();
            else if (wParam == kTimer2) Timer2Timer();
            else if (wParam == kCwTimer) CwTimerTimer();
            return 0;
        case WM_ACTIVATE:
            // Like a dialog, the window gives the focus back to the control that had it.
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (IsOwnDescendant(GetFocus()) && GetFocus() != Hwnd()) lastFocus_ = GetFocus();
            } else if (!HIWORD(wParam)) {
                SetFocus(lastFocus_ && IsWindow(lastFocus_) ? lastFocus_ : fields_[0]);
            }
            return 0;
        case WM_CLOSE:
            FormClose();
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
    if (const int field = FieldIndex(control); field >= 0) {
        if (code == EN_CHANGE && !settingFieldText_) FieldChange(static_cast<Field>(field));
        return;
    }
    switch (id) {
        case ids::kBtnSaveQSO: if (code == BN_CLICKED) btnSaveQSOClick(); break;
        case ids::kBtnClear: if (code == BN_CLICKED) btnClearClick(); break;
        case ids::kCbHide: if (code == BN_CLICKED) cbHideClick(); break;
        case ids::kMenuStartMrp40: S1Click(); break;
        case ids::kMenuStartSkimmer: S2Click(); break;
        case ids::kMenuSettings: S3Click(); break;
        default: break;
    }
}

void TfrmMain::cbHideClick() { watch_.cbHideClick(Button_GetCheck(cbHide_) == BST_CHECKED); }

void TfrmMain::Timer2Timer() {
    if (!closing_) watch_.Timer2Timer();
}

void TfrmMain::CwTimerTimer() {
    // The decoder tick: the decoders' text capture runs from here.
}

void TfrmMain::S1Click() {
    KillTimer(Hwnd(), kCwTimer);
    app::RunProgramInItsFolder(platform_.shell, platform_.boxes, mrpPath_);
    SetTimer(Hwnd(), kCwTimer, kCwTimerInterval, nullptr);
    if (rxWindow_) rxWindow_->ShowInFront();
}

void TfrmMain::S2Click() {
    KillTimer(Hwnd(), kCwTimer);
    app::RunProgramInItsFolder(platform_.shell, platform_.boxes, skimmerPath_);
    SetTimer(Hwnd(), kCwTimer, kCwTimerInterval, nullptr);
}

void TfrmMain::S3Click() {
    if (settings_) settings_->ShowInFront();
}

void TfrmMain::FormClose() {
    if (closing_) return;
    closing_ = true;
    try {
        app::RunSettingsAccess(app::SettingsAccess::MainClosed, *this, platform_.profile, platform_.module);
    } catch (...) {
        // The close is abandoned and the window stays. The report is shown from here, while a close
        // is still under way, so the logger watch's ticks do not pile up one report per second.
        ReportCurrentException();
        closing_ = false;
        return;
    }
    watch_.MainWindowClosed();
    DestroyWindow(Hwnd());
}

std::u16string TfrmMain::FieldText(Field field) {
    return WindowText(fields_[static_cast<std::size_t>(field)]);
}

void TfrmMain::SetFieldText(Field field, std::u16string_view text) {
    settingFieldText_ = true;
    const std::wstring wide = ToWide(text);
    SetWindowTextW(fields_[static_cast<std::size_t>(field)], wide.c_str());
    settingFieldText_ = false;
}

void TfrmMain::FocusField(Field field) { SetFocus(fields_[static_cast<std::size_t>(field)]); }

void TfrmMain::ShowWarning(std::u16string_view caption, std::u16string_view text) {
    platform_.boxes.Show(text, caption, platform::BoxIcon::Warning);
}

void TfrmMain::StartTimer2() { SetTimer(Hwnd(), kTimer2, kTimer2Interval, nullptr); }

void TfrmMain::CloseMainWindow() { SendMessageW(Hwnd(), WM_CLOSE, 0, 0); }

void TfrmMain::Apply(app::Setting setting, const app::SettingValue& value) {
    const POINT at = RestoredTopLeft();
    switch (setting) {
        case app::Setting::MainTop: MoveTo(at.x, std::get<std::int32_t>(value)); break;
        case app::Setting::MainLeft: MoveTo(std::get<std::int32_t>(value), at.y); break;
        case app::Setting::MainHide:
            // Only a change to checked is a click; unchecked is how the box was created.
            if (std::get<bool>(value)) {
                Button_SetCheck(cbHide_, BST_CHECKED);
                cbHideClick();
            }
            break;
        case app::Setting::MrpPath: mrpPath_ = std::get<std::u16string>(value); break;
        case app::Setting::SkimmerPath: skimmerPath_ = std::get<std::u16string>(value); break;
        default: break;
    }
}

app::SettingValue TfrmMain::Current(app::Setting setting) {
    const POINT at = RestoredTopLeft();
    switch (setting) {
        case app::Setting::MainTop: return static_cast<std::int32_t>(at.y);
        case app::Setting::MainLeft: return static_cast<std::int32_t>(at.x);
        case app::Setting::MainHide: return Button_GetCheck(cbHide_) == BST_CHECKED;
        case app::Setting::MrpPath: return mrpPath_;
        case app::Setting::SkimmerPath: return skimmerPath_;
        default: return std::int32_t{0};
    }
}

}  // namespace corvane::win32
