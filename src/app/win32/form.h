// The base of Corvane's three windows: creation, message routing and the exception boundary.
#pragma once

#include <windows.h>

#include <string>

namespace corvane::win32 {

struct FormArgs {
    const wchar_t* className = nullptr;
    const wchar_t* caption = L"";
    DWORD style = WS_CAPTION | WS_SYSMENU;
    DWORD exStyle = 0;
    int clientWidth = 0, clientHeight = 0;
    HWND owner = nullptr;
    HMENU menu = nullptr;
    HICON icon = nullptr;
};

struct ControlArgs {
    const wchar_t* className = L"";
    const wchar_t* text = L"";
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HWND parent = nullptr;  // the form's window when left empty
    int id = 0;
    HFONT font = nullptr;   // the form's font when left empty
};

// Each form owns its window for the life of the process; the window points back to its form.
class Form {
public:
    virtual ~Form() = default;
    HWND Hwnd() const { return hwnd_; }
    // Shows the window above its siblings; one already shown comes to the front.
    virtual void ShowInFront();

protected:
    void CreateForm(const FormArgs& args);
    HWND CreateControl(const ControlArgs& args);
    // Handles what the form handles; everything else goes to DefWindowProcW.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's outer top-left corner in screen coordinates, the restored one when minimized.
    POINT RestoredTopLeft() const;
    void MoveTo(int left, int top);

    HFONT baseFont_ = nullptr;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
};

}  // namespace corvane::win32
