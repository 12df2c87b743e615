// The base of Corvane's windows: creation, message routing, position and the exception boundary.
#pragma once

#include <windows.h>

#include "ui/menu_marks.h"
#include "ui/window_position.h"

namespace corvane::ui::win32 {

struct FormArgs {
    const wchar_t* className = nullptr;
    const wchar_t* caption = L"";
    DWORD style = WS_CAPTION | WS_SYSMENU;
    DWORD exStyle = 0;
    int clientWidth = 0, clientHeight = 0;
    int fontPixels = 11;  // the window's Tahoma, which its controls take unless told otherwise
    HWND owner = nullptr;
    HMENU menu = nullptr;
    // The marks the menu bar's items show, kept by the window: each carrier is drawn with its own.
    const MenuMarks* barMarks = nullptr;
    HICON icon = nullptr;
};

// Each form owns its window for the life of the process; the window points back to its form.
class Form : public PlacedWindow {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form() override = default;

    HWND Hwnd() const { return hwnd_; }
    // Shows the window above its siblings; one already shown comes to the front.
    virtual void ShowInFront();

    TopLeft RestoredTopLeft() const override;
    void MoveTopLeft(TopLeft at) override;

protected:
    void CreateForm(const FormArgs& args);
    // Handles what the form handles; everything else goes to DefWindowProcW (and the theme).
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;  // owned by the font cache
    const MenuMarks* barMarks_ = nullptr;
};

}  // namespace corvane::ui::win32
