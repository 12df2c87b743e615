// TfrmRxWindow: the window that shows the decoders' text in its pane.
#pragma once

#include "rx/rx_window_events.h"
#include "ui/win32/form.h"

namespace corvane::win32 {

class TfrmRxWindow : public ui::win32::Form {
public:
    explicit TfrmRxWindow(rx::RxWindowEvents& events) : events_(events) {}

    // Creates the window hidden, owned by the main window, and runs FormCreate.
    void Create(HWND owner);
    HWND RxPanel() const { return rxPanel_; }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    rx::RxWindowEvents& events_;
    HWND rxPanel_ = nullptr;
};

}  // namespace corvane::win32
