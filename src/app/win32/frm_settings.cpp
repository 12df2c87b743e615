// TfrmSettings: where the listener sets the paths of the two decoder programs and of the check file.
#include "app/win32/frm_settings.h"

#include "app/settings_file.h"
#include "app/settings_window_layout.h"
#include "app/win32/program_picker.h"
#include "ui/win32/controls.h"
#include "ui/win32/group_panel.h"

namespace corvane::win32 {

namespace {

// One path's row: the group box and the edit field and button inside it, by control ID.
struct PathGroup {
    int groupId, fieldId, buttonId;
};

// The row order is shared with `fields` in CreateControls, which pairs the two by index.
constexpr PathGroup kGroups[] = {
    {ids::kSettingsGroupBox1, ids::kEdPathMRP, ids::kBtnMRP},
    {ids::kSettingsGroupBox2, ids::kEdPathCWSkimmer, ids::kBtnCWSkimmer},
    {ids::kSettingsGroupBox3, ids::kEdPathCheckFile, ids::kBtnCheckFile},
};

}  // namespace

void TfrmSettings::Create(HWND owner) {
    // The IDs' strings are char16_t; Windows' wchar_t is 16 bits wide too, so the casts only
    // change the pointer type.
    CreateForm({.className = reinterpret_cast<const wchar_t*>(ids::kSettingsClass),
                .caption = reinterpret_cast<const wchar_t*>(ids::kSettingsCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .exStyle = WS_EX_CONTROLPARENT,
                .layout = &app::kSettingsLayout,
                .owner = owner});
    // The controls come first: FormCreate hands this object to settings_, and PathField returns
    // null handles until CreateControls has filled them.
    CreateControls();
    FormCreate();
}

// Places, sizes and captions come from the layout (app/settings_window_layout.h).
void TfrmSettings::CreateControls() {
    // Needs an entry for every row of kGroups, in the same order: g = 2 creates kEdPathCheckFile
    // and stores it in edPathCheckFile_.
    HWND* fields[] = {&edPathMRP_, &edPathCWSkimmer_, &edPathCheckFile_};
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        const PathGroup& group = kGroups[g];
        // The group comes before its field and button, which are its children. WS_EX_CONTROLPARENT
        // lets Tab go into the group to reach the button.
        CreateLaidOutControl(group.groupId, {.className = ui::win32::kGroupPanelClass, .style = WS_CLIPSIBLINGS,
                                             .exStyle = WS_EX_CONTROLPARENT});
        // The path fields are no tab stops: Tab moves between the buttons.
        *fields[g] = CreateLaidOutControl(group.fieldId, {.className = L"EDIT", .style = ES_AUTOHSCROLL,
                                                          .exStyle = WS_EX_CLIENTEDGE});
        CreateLaidOutControl(group.buttonId, {.className = L"BUTTON", .style = ui::win32::PushButtonStyle() | WS_TABSTOP});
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
            // The notification code is tested as well as the ID, since the edit fields send
            // WM_COMMAND too. Escape, which IsDialogMessageW turns into an IDCANCEL command,
            // matches no button and does nothing.
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ids::kBtnMRP) btnMRPClick();
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ids::kBtnCWSkimmer) btnCWSkimmerClick();
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ids::kBtnCheckFile) btnCheckFileClick();
            return 0;
        case WM_CLOSE:
            FormClose();
            // Returning without the default handling keeps the window from being destroyed.
            return 0;
        default:
            return Form::OnMessage(message, wParam, lParam);
    }
}

void TfrmSettings::FormClose() {
    // A refused write raises out of here and the window stays open.
    settings_.FormClose(*this);
    // Only hidden, so the handle and the fields' texts last until ShowInFront shows the window
    // again.
    ShowWindow(Hwnd(), SW_HIDE);
}

// Changes the field's text alone; a cancelled picker leaves it as it was.
void TfrmSettings::PickProgramInto(HWND field) {
    if (auto path = PickProgram(Hwnd())) ui::win32::SetWindowText(field, *path);
}

void TfrmSettings::btnCheckFileClick() {
    // Read from the field, so a path typed but not yet stored also decides the folder the picker
    // opens in.
    const std::u16string current = ui::win32::WindowText(edPathCheckFile_);
    if (auto path = PickCheckFile(Hwnd(), current, app::AppDir(module_))) ui::win32::SetWindowText(edPathCheckFile_, *path);
}

void TfrmSettings::SetControlValue(app::SettingPlace place, const app::SettingValue& value) {
    ui::win32::SetWindowText(PathField(place), std::get<std::u16string>(value));
}

app::SettingValue TfrmSettings::ControlValue(app::SettingPlace place) { return ui::win32::WindowText(PathField(place)); }

// Maps a setting's place to its edit field for both reading and writing; a place this window has
// no field for ends in ThrowNotHeld.
HWND TfrmSettings::PathField(app::SettingPlace place) const {
    switch (place) {
        case app::SettingPlace::EdPathMRP: return edPathMRP_;
        case app::SettingPlace::EdPathCWSkimmer: return edPathCWSkimmer_;
        case app::SettingPlace::EdPathCheckFile: return edPathCheckFile_;
        default: app::ThrowNotHeld(place);
    }
}

}  // namespace corvane::win32
