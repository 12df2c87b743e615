// TfrmRxWindow: the window that shows the decoders' text in its pane. It creates the pane over the
// pane's document and its menu, routes the pane's mouse and menu to the core, and does what the core asks.
#pragma once

#include "rx/pane_marks.h"
#include "rx/rx_document.h"
#include "rx/rx_window_events.h"
#include "rx/rx_window_view.h"
#include "ui/text_view_events.h"
#include "ui/win32/form.h"
#include "ui/window_position.h"

namespace corvane::win32 {

class TfrmRxWindow : public ui::win32::Form, public rx::RxWindowView, ui::TextViewListener {
public:
    // Creates the window hidden, owned by the main window, with its pane showing `pane`, and runs
    // FormCreate. Without settings (a window under test) its position is neither read nor stored.
    void Create(HWND owner, rx::RxWindowEvents& events, rx::RxDocument& pane, ui::WindowSettings* settings = nullptr);

    // rx::RxWindowView
    rx::ScreenPoint CursorPos() override;
    int Dpi() override { return DpiOf(Hwnd()); }
    void OpenPopupMenu(rx::ScreenPoint at) override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The pane's mouse, told once the pane has handled it, so that the core sees the selection it made.
    void TextDoubleClicked(const ui::TextClick& click) override { events_->RxPanelDblClick(click); }
    void TextPressed(const ui::TextClick& click) override { events_->RxPanelMouseDown(click); }
    void TextReleased(const ui::TextClick& click) override { events_->RxPanelMouseUp(click); }

    rx::PaneMarks marks_;  // the view's, as long as it lives
    rx::RxWindowEvents* events_ = nullptr;
    ui::WindowSettings* settings_ = nullptr;
    HWND rxPanel_ = nullptr;
};

}  // namespace corvane::win32
