// TfrmCheckWindow: the small owned window "Check" with its two lists of calls and its status line. It
// creates the controls, routes a click or Enter on a row to the core, and shows what the core asks.
#pragma once

#include "check/check_window_events.h"
#include "check/check_window_view.h"
#include "ui/win32/form.h"
#include "ui/window_position.h"

namespace corvane::win32 {

// The lists are plain list boxes, not subclassed: their clicks and keys reach the window through the
// messages a list box sends its parent (WM_PARENTNOTIFY, WM_VKEYTOITEM). Under Wine a control
// subclassed through comctl32 looks its subclass up in a window property, three wineserver trips and
// some 0.15 ms for every message it gets, and a list of twelve rows takes about thirty messages.
class TfrmCheckWindow : public ui::win32::Form, public check::CheckWindowView {
public:
    // Creates the window hidden, owned by the main window, and runs FormCreate. Without settings (a
    // window under test) its position is neither read nor stored.
    void Create(HWND owner, check::CheckWindowEvents& events, ui::WindowSettings* settings = nullptr);
    // The menu item "Check": a hidden window is shown without taking the keyboard from the field being
    // typed; a shown one is closed, as by its close box.
    void ShowOrHide();
    // Hidden without a close: nothing is stored.
    void Hide() { ShowWindow(Hwnd(), SW_HIDE); }

    // check::CheckWindowView
    void ShowCalls(check::CheckList list, std::span<const std::u16string> calls) override;
    void ShowStatus(std::u16string_view line) override;
    void ReturnFocus() override;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A press of the left button on a list, at a point of this window's client area: the row under it
    // is picked once the list has handled the press.
    void ListPressed(POINT at);
    // WM_VKEYTOITEM: Enter picks the row selected, Tab goes to the other list; every other key does
    // what it does in a list.
    LRESULT ListKey(HWND list, WORD key);
    // Activated (a click on its caption, say): the keyboard goes to the list that had it last.
    void Activated();
    // The keyboard into the list, its first row selected when none is.
    void FocusList(HWND list);
    void SetRowHeights();
    void FormClose();

    check::CheckWindowEvents* events_ = nullptr;
    ui::WindowSettings* settings_ = nullptr;
    HWND lists_[2] = {};
    HWND status_ = nullptr;
    HWND lastFocused_ = nullptr;  // the list that had the keyboard when the window was last left
};

}  // namespace corvane::win32
