// TfrmSettings: where the listener sets the paths of the two decoder programs.
#include "app/win32/frm_settings.h"

#include "app/win32/program_picker.h"
#include "ui/win32/controls.h"
#include "ui/win32/group_panel.h"

namespace corvane::win32 {

namespace {

using ui::win32::CreateControl;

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

void TfrmSettings::Create(HWND owner) {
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
        HWND box = CreateControl({.className = ui::win32::kGroupPanelClass, .text = group.caption,
                                  .style = WS_CLIPSIBLINGS, .exStyle = WS_EX_CONTROLPARENT, .x = 2, .y = group.y,
                                  .width = 375, .height = 47, .parent = Hwnd(), .id = group.groupId});
        // The path fields are no tab stops: Tab moves between the two buttons.
        HWND field = CreateControl({.className = L"EDIT", .style = ES_AUTOHSCROLL, .exStyle = WS_EX_CLIENTEDGE,
                                    .x = 8, .y = 16, .width = 265, .height = 21, .parent = box, .id = group.fieldId});
        CreateControl({.className = L"BUTTON", .text = L"Path to ...",
                       .style = ui::win32::PushButtonStyle() | WS_TABSTOP, .x = 280, .y = 14, .width = 89,
                       .height = 25, .parent = box, .id = group.buttonId});
        (group.fieldId == ids::kEdPathMRP ? edPathMRP_ : edPathCWSkimmer_) = field;
    }
}

void TfrmSettings::FormCreate() { settings_.FormCreate(*this); }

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
    settings_.FormClose(*this);
    ShowWindow(Hwnd(), SW_HIDE);
}

void TfrmSettings::PickFileInto(HWND field) {
    if (auto path = PickProgram(Hwnd())) ui::win32::SetWindowText(field, *path);
}

void TfrmSettings::SetControlValue(app::SettingPlace place, const app::SettingValue& value) {
    ui::win32::SetWindowText(PathField(place), std::get<std::u16string>(value));
}

app::SettingValue TfrmSettings::ControlValue(app::SettingPlace place) { return ui::win32::WindowText(PathField(place)); }

HWND TfrmSettings::PathField(app::SettingPlace place) const {
    switch (place) {
        case app::SettingPlace::EdPathMRP: return edPathMRP_;
        case app::SettingPlace::EdPathCWSkimmer: return edPathCWSkimmer_;
        default: app::ThrowNotHeld(place);
    }
}

}  // namespace corvane::win32
