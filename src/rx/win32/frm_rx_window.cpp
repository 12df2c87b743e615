// TfrmRxWindow: the window that shows the decoders' text in its pane. It creates the pane over the
// pane's document and its menu, routes the pane's mouse and menu to the core, and does what the core asks.
#include "rx/win32/frm_rx_window.h"

#include <windowsx.h>

#include "rx/popup_menu.h"
#include "rx/rx_ids.h"
#include "rx/rx_window_layout.h"
#include "ui/win32/controls.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/text_view.h"
#include "ui/win32/theme_painter.h"

namespace corvane::win32 {

void TfrmRxWindow::Create(HWND owner, rx::RxWindowEvents& events, rx::RxDocument& pane, ui::WindowSettings* settings) {
    events_ = &events;
    settings_ = settings;
    CreateForm({.className = reinterpret_cast<const wchar_t*>(rx::ids::kRxWindowClass),
                .caption = reinterpret_cast<const wchar_t*>(rx::ids::kRxWindowCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .layout = &rx::kRxWindowLayout,
                .owner = owner});
    // Its place and its font at the window's DPI come from the layout (rx/rx_window_layout.h). A
    // Ctrl+click is the core's: it leaves the focus in the main window's field.
    const ui::win32::ThemePainter* theme = ui::win32::ThemePainter::Current();
    marks_ = rx::PaneMarks(theme ? &theme->Palette() : nullptr);
    ui::win32::TextViewArgs view{
        .document = pane.Text(), .listener = this, .marks = &marks_, .listenerTakesControlClicks = true};
    rxPanel_ = CreateLaidOutControl(
        rx::ids::kRxPanel,
        {.className = ui::win32::kTextViewClass,
         .style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL,
         .param = &view});
    if (settings_) settings_->FormCreate(*this);
}

LRESULT TfrmRxWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The pane's menu posts its command here; the window has no controls that send one.
    if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == 0 && events_->PopupMenuCommand(LOWORD(wParam)))
        return 0;
    // The pane has no menu of its own: its right-click comes here.
    if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == rxPanel_) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == -1) GetCursorPos(&at);  // from the keyboard: at the mouse all the same
        events_->PopupMenuAt({at.x, at.y});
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

rx::ScreenPoint TfrmRxWindow::CursorPos() {
    POINT at{};
    GetCursorPos(&at);
    return {at.x, at.y};
}

void TfrmRxWindow::OpenPopupMenu(rx::ScreenPoint at) {
    ui::win32::PopUpMenuAt(Hwnd(), rx::kPopupMenu, POINT{at.x, at.y}, [this](int id) { return events_->IsChecked(id); });
}

}  // namespace corvane::win32
