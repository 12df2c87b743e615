// TfrmSettings: where the listener sets the paths of the two decoder programs.
#include "app/win32/frm_settings.h"

#include <commdlg.h>

#include <vector>

#include "app/window_ids.h"
#include "app/win32/control_text.h"
#include "app/win32/group_panel.h"
#include "app/win32/theme_painter.h"
#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

struct PathGroup {
    int groupId, fieldId, buttonId;
    const wchar_t* caption;
    int y;
};

constexpr PathGroup kGroups[] = {
    {ids::kSettingsGroupBox1, ids::kEdPathMRP, ids::kBtnMRP, L"MRP40", 2},
    {ids::kSettingsGroupBox2, ids::kEdPathCWSkimmer, ids::kBtnCWSkimmer, L"CW Skimmer", 55},
};

}  // namespace

TfrmSettings::~TfrmSettings() {
    if (baseFont_) DeleteObject(baseFont_);
}

void TfrmSettings::Create(HWND owner) {
    baseFont_ = CreateTahoma(11);
    CreateForm({.className = reinterpret_cast<const wchar_t*>(ids::kSettingsClass),
                .caption = reinterpret_cast<const wchar_t*>(ids::kSettingsCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .exStyle = WS_EX_CONTROLPARENT,
                .clientWidth = 389,
                .clientHeight = 115,
                .owner = owner});
    CreateControls();
    FormCreate();
}

void TfrmSettings::CreateControls() {
    for (const PathGroup& group : kGroups) {
        HWND box = CreateControl({.className = kGroupPanelClass, .text = group.caption, .style = WS_CLIPSIBLINGS,
                                  .exStyle = WS_EX_CONTROLPARENT, .x = 2, .y = group.y, .width = 375, .height = 47,
                                  .id = group.groupId});
        // The path fields are no tab stops: Tab moves between the two buttons.
        HWND field = CreateControl({.className = L"EDIT", .style = ES_AUTOHSCROLL, .exStyle = WS_EX_CLIENTEDGE,
                                    .x = 8, .y = 16, .width = 265, .height = 21, .parent = box, .id = group.fieldId});
        CreateControl({.className = L"BUTTON", .text = L"Path to ...",
                       .style = static_cast<DWORD>((ThemePainter::Current() ? BS_OWNERDRAW : BS_PUSHBUTTON) | WS_TABSTOP),
                       .x = 280, .y = 14, .width = 89, .height = 25, .parent = box, .id = group.buttonId});
        (group.fieldId == ids::kEdPathMRP ? edPathMRP_ : edPathCWSkimmer_) = field;
    }
}

void TfrmSettings::FormCreate() {
    app::RunSettingsAccess(app::SettingsAccess::SettingsCreated, *this, platform_.profile, platform_.module);
}

void TfrmSettings::ShowInFront() {
    Form::ShowInFront();
    // Chosen from the menu to be worked in: it takes the keyboard too.
    SetForegroundWindow(Hwnd());
}

LRESULT TfrmSettings::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ids::kBtnMRP) btnMRPClick();
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ids::kBtnCWSkimmer) btnCWSkimmerClick();
            return 0;
        case WM_CLOSE:
            FormClose();
            return 0;
        default:
            return Form::OnMessage(message, wParam, lParam);
    }
}

void TfrmSettings::FormClose() {
    // A refused write raises out of here and the window stays open.
    app::RunSettingsAccess(app::SettingsAccess::SettingsClosed, *this, platform_.profile, platform_.module);
    ShowWindow(Hwnd(), SW_HIDE);
}

void TfrmSettings::PickFileInto(HWND field) {
    std::vector<wchar_t> file(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = Hwnd();
    dialog.lpstrFilter = L"exe\0*.exe\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    // Every time from the root of C:, whatever was picked last.
    dialog.lpstrInitialDir = L"C:\\";
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (GetOpenFileNameW(&dialog)) SetWindowTextW(field, file.data());
}

void TfrmSettings::Apply(app::Setting setting, const app::SettingValue& value) {
    const POINT at = RestoredTopLeft();
    switch (setting) {
        case app::Setting::SettingsTop: MoveTo(at.x, std::get<std::int32_t>(value)); break;
        case app::Setting::SettingsLeft: MoveTo(std::get<std::int32_t>(value), at.y); break;
        case app::Setting::MrpPath: SetWindowTextW(edPathMRP_, ToWide(std::get<std::u16string>(value)).c_str()); break;
        case app::Setting::SkimmerPath:
            SetWindowTextW(edPathCWSkimmer_, ToWide(std::get<std::u16string>(value)).c_str());
            break;
        default: break;
    }
}

app::SettingValue TfrmSettings::Current(app::Setting setting) {
    const POINT at = RestoredTopLeft();
    switch (setting) {
        case app::Setting::SettingsTop: return static_cast<std::int32_t>(at.y);
        case app::Setting::SettingsLeft: return static_cast<std::int32_t>(at.x);
        case app::Setting::MrpPath: return WindowText(edPathMRP_);
        case app::Setting::SkimmerPath: return WindowText(edPathCWSkimmer_);
        default: return std::int32_t{0};
    }
}

}  // namespace corvane::win32
