// TfrmRxWindow: the window that shows the decoders' text in its pane.
#include "rx/win32/frm_rx_window.h"

#include "rx/rx_ids.h"
#include "ui/win32/controls.h"
#include "ui/win32/fonts.h"

namespace corvane::win32 {

namespace {

constexpr int kClientWidth = 574, kClientHeight = 142;

}  // namespace

void TfrmRxWindow::Create(HWND owner) {
    CreateForm({.className = reinterpret_cast<const wchar_t*>(rx::ids::kRxWindowClass),
                .caption = reinterpret_cast<const wchar_t*>(rx::ids::kRxWindowCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .clientWidth = kClientWidth,
                .clientHeight = kClientHeight,
                .owner = owner});
    rxPanel_ = ui::win32::CreateControl(
        {.className = L"EDIT",
         .style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL,
         .width = kClientWidth, .height = kClientHeight, .parent = Hwnd(), .id = rx::ids::kRxPanel,
         .font = ui::win32::Tahoma(13)});
    events_.FormCreate(*this);
}

LRESULT TfrmRxWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // A refused write raises out of here and the window stays open.
        events_.FormClose(*this);
        ShowWindow(Hwnd(), SW_HIDE);
        return 0;
    }
    return Form::OnMessage(message, wParam, lParam);
}

}  // namespace corvane::win32
