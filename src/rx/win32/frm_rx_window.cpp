// TfrmRxWindow: the window that shows the decoders' text in its pane. It creates the pane and its
// menu, routes the pane's own mouse messages to the core, and does what the core asks.
#include "rx/win32/frm_rx_window.h"

#include "rx/popup_menu.h"
#include "rx/rx_ids.h"
#include "rx/rx_window_layout.h"
#include "ui/win32/controls.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/text_view.h"

namespace corvane::win32 {

namespace {

std::pair<std::size_t, std::size_t> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

bool IsPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

bool IsRelease(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

}  // namespace

void TfrmRxWindow::Create(HWND owner, rx::RxWindowEvents& events, ui::WindowSettings* settings) {
    events_ = &events;
    settings_ = settings;
    CreateForm({.className = reinterpret_cast<const wchar_t*>(rx::ids::kRxWindowClass),
                .caption = reinterpret_cast<const wchar_t*>(rx::ids::kRxWindowCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .layout = &rx::kRxWindowLayout,
                .owner = owner});
    // Its place and its font at the window's DPI come from the layout (rx/rx_window_layout.h).
    rxPanel_ = CreateLaidOutControl(
        rx::ids::kRxPanel,
        {.className = ui::win32::kTextViewClass,
         .style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL});
    pane_.Attach(rxPanel_);
    // The pane has no menu of its own: its right-click and its mouse come here.
    ui::win32::ForwardChildMessages(rxPanel_, *this);
    if (settings_) settings_->FormCreate(*this);
}

LRESULT TfrmRxWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The pane's menu posts its command here; the window has no controls that send one.
    if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == 0) {
        events_->PopupMenuCommand(LOWORD(wParam));
        return 0;
    }
    if (message == WM_CLOSE) {
        // A refused write raises out of here and the window stays open.
        if (settings_) settings_->FormClose(*this);
        ShowWindow(Hwnd(), SW_HIDE);
        return 0;
    }
    return Form::OnMessage(message, wParam, lParam);
}

std::optional<LRESULT> TfrmRxWindow::OnChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONTEXTMENU) {
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (lParam == -1) GetCursorPos(&at);  // from the keyboard: at the mouse all the same
        events_->RxPanelContextMenu({at.x, at.y});
        return 0;
    }
    if (message == WM_LBUTTONDBLCLK) {
        // The double-click first, then the control selects the word, then the press it delivers.
        events_->RxPanelDblClick();
        const LRESULT result = ui::win32::ControlDefault(child, message, wParam, lParam);
        events_->RxPanelMouseDown();
        return result;
    }
    if (IsPress(message)) {
        events_->RxPanelMouseDown();
        return std::nullopt;
    }
    if (IsRelease(message)) {
        // A right release opens the menu inside the control's handling, before the release counts;
        // the command chosen comes after both.
        const LRESULT result = ui::win32::ControlDefault(child, message, wParam, lParam);
        events_->RxPanelMouseUp();
        return result;
    }
    return std::nullopt;
}

std::u16string TfrmRxWindow::SelectedText() {
    const auto [start, end] = Selection(rxPanel_);
    if (end <= start) return {};
    return pane_.Text(start, end);
}

std::size_t TfrmRxWindow::SelectionStart() { return Selection(rxPanel_).first; }

std::u16string TfrmRxWindow::WholeText() { return pane_.WholeText(); }

void TfrmRxWindow::ClearPane() { SetWindowTextW(rxPanel_, L""); }

rx::ScreenPoint TfrmRxWindow::CursorPos() {
    POINT at{};
    GetCursorPos(&at);
    return {at.x, at.y};
}

void TfrmRxWindow::OpenPopupMenu(rx::ScreenPoint at) {
    ui::win32::PopUpMenuAt(Hwnd(), rx::kPopupMenu, POINT{at.x, at.y}, [this](int id) { return events_->IsChecked(id); });
}

}  // namespace corvane::win32
