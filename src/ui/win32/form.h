// The base of Corvane's windows: creation, message routing, position and the exception boundary, and
// the layout of its controls at the window's DPI.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "ui/layout.h"
#include "ui/menu_marks.h"
#include "ui/win32/controls.h"
#include "ui/window_position.h"

namespace corvane::ui::win32 {

struct FormArgs {
    const wchar_t* className = nullptr;
    const wchar_t* caption = L"";
    DWORD style = WS_CAPTION | WS_SYSMENU;
    DWORD exStyle = 0;
    // Its client size, its font (which its controls take unless the layout gives them their own)
    // and its controls, at 96 DPI.
    const WindowLayout* layout = nullptr;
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
    // At the saved corner, unless that leaves the window out of reach (ui/screen_placement.h).
    void MoveTopLeft(TopLeft at) override;

    // The DPI that the form holding `window` (the form's own window or any of its descendants) is
    // laid out at; for a window of no form, the system's DPI of the window.
    static int DpiOf(HWND window);

protected:
    void CreateForm(const FormArgs& args);
    // A control of the layout, where the layout puts it at the window's DPI, in its font, with its
    // caption (unless `args` gives a text), inside the form or the group the layout names. It is
    // moved and given its font anew whenever the window's DPI changes.
    HWND CreateLaidOutControl(int id, ControlArgs args);
    // Handles what the form handles; everything else goes to DefWindowProcW (and the theme).
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Lays the window out for the DPI: its font, its controls' places and fonts, its menu bar and
    // its size, or the rectangle the system suggests.
    void ApplyDpi(int dpi, const RECT* suggested);
    SIZE OuterSize(int dpi) const;
    const PlacedControl* PlaceOf(int id) const;
    HWND ControlOf(int id) const;

    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;  // owned by the font cache
    const MenuMarks* barMarks_ = nullptr;
    const WindowLayout* layout_ = nullptr;
    DWORD style_ = 0, exStyle_ = 0;
    bool hasMenu_ = false;
    int dpi_ = kBaseDpi;
    std::vector<PlacedControl> placed_;              // the layout at dpi_
    std::vector<std::pair<int, HWND>> controls_;  // the laid-out controls, by id
};

}  // namespace corvane::ui::win32
