// TfrmRxWindow: the window that shows the decoders' text in its pane.
#include "rx/win32/frm_rx_window.h"

#include "app/window_ids.h"
#include "app/win32/control_text.h"

namespace corvane::win32 {

namespace {

constexpr int kClientWidth = 574, kClientHeight = 142;

}  // namespace

TfrmRxWindow::~TfrmRxWindow() {
    if (panelFont_) DeleteObject(panelFont_);
    if (baseFont_) DeleteObject(baseFont_);
}

void TfrmRxWindow::Create(HWND owner) {
    baseFont_ = CreateTahoma(11);
    panelFont_ = CreateTahoma(13);
    CreateForm({.className = reinterpret_cast<const wchar_t*>(ids::kRxWindowClass),
                .caption = reinterpret_cast<const wchar_t*>(ids::kRxWindowCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .clientWidth = kClientWidth,
                .clientHeight = kClientHeight,
                .owner = owner});
    rxPanel_ = CreateControl({.className = L"EDIT",
                              .style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL,
                              .width = kClientWidth, .height = kClientHeight, .id = ids::kRxPanel, .font = panelFont_});
    FormCreate();
}

void TfrmRxWindow::FormCreate() {
    app::RunSettingsAccess(app::SettingsAccess::RxCreated, *this, platform_.profile, platform_.module);
}

LRESULT TfrmRxWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        FormClose();
        return 0;
    }
    return Form::OnMessage(message, wParam, lParam);
}

void TfrmRxWindow::FormClose() {
    // A refused write raises out of here and the window stays open.
    app::RunSettingsAccess(app::SettingsAccess::RxClosed, *this, platform_.profile, platform_.module);
    ShowWindow(Hwnd(), SW_HIDE);
}

void TfrmRxWindow::Apply(app::Setting setting, const app::SettingValue& value) {
    const POINT at = RestoredTopLeft();
    if (setting == app::Setting::RxTop) MoveTo(at.x, std::get<std::int32_t>(value));
    if (setting == app::Setting::RxLeft) MoveTo(std::get<std::int32_t>(value), at.y);
}

app::SettingValue TfrmRxWindow::Current(app::Setting setting) {
    const POINT at = RestoredTopLeft();
    return static_cast<std::int32_t>(setting == app::Setting::RxTop ? at.y : at.x);
}

}  // namespace corvane::win32
