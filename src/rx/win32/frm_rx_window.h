// TfrmRxWindow: the window that shows the decoders' text in its pane. It creates the pane and its
// menu, routes the pane's own mouse messages to the core, and does what the core asks.
#pragma once

#include <optional>

#include "rx/rx_window_events.h"
#include "rx/rx_window_view.h"
#include "rx/win32/edit_pane.h"
#include "ui/win32/child_messages.h"
#include "ui/win32/form.h"
#include "ui/window_position.h"

namespace corvane::win32 {

class TfrmRxWindow : public ui::win32::Form, public rx::RxWindowView, ui::win32::ChildMessageSink {
public:
    // Creates the window hidden, owned by the main window, and runs FormCreate. Without settings
    // (a window under test) its position is neither read nor stored.
    void Create(HWND owner, rx::RxWindowEvents& events, ui::WindowSettings* settings = nullptr);
    // The pane the decoder tick writes into; it exists from Create on.
    rx::RxPane& Pane() { return pane_; }

    // rx::RxWindowView
    std::u16string SelectedText() override;
    std::size_t SelectionStart() override;
    std::u16string WholeText() override;
    void ClearPane() override;
    rx::ScreenPoint CursorPos() override;
    int Dpi() override { return DpiOf(Hwnd()); }
    void OpenPopupMenu(rx::ScreenPoint at) override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The pane's mouse: each press and release reaches the core after the control has handled it,
    // so that the core sees the selection the control has made.
    std::optional<LRESULT> OnChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) override;

    rx::RxWindowEvents* events_ = nullptr;
    ui::WindowSettings* settings_ = nullptr;
    HWND rxPanel_ = nullptr;
    EditPane pane_;  // reads as empty and takes no text until Create gives it the control
};

}  // namespace corvane::win32
