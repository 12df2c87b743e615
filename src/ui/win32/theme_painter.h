// Draws Corvane's windows in the colours of its theme.
#pragma once

#include <windows.h>

#include "ui/menu_marks.h"
#include "ui/theme_palette.h"
#include "ui/win32/menu_painter.h"

namespace corvane::ui::win32 {

// One painter for the whole program: the brushes live as long as the windows do.
class ThemePainter {
public:
    // Looks the theme up; without it the standard look stays (after the "not found" box).
    static void ApplyProgramTheme(std::u16string_view name);
    static const ThemePainter* Current();

    explicit ThemePainter(const ThemePalette& palette);
    ~ThemePainter();

    // The messages by which a window and its controls take the theme's colours: background, control
    // colours, owner-drawn buttons and menus (the items of the window's bar with the marks it keeps,
    // if any). True when the message was one of them, with its result.
    bool PaintMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                      const MenuMarks* barMarks = nullptr) const;
    // Answers WM_CTLCOLOR*: edit fields (read-only ones too) dark with bright text, everything else
    // on the window colour.
    LRESULT ControlColor(HWND control, HDC dc) const;
    void EraseBackground(HWND hwnd, HDC dc) const;
    // A group frame with its caption at the top left, its lines as wide as the DPI makes a pixel.
    void DrawGroup(HDC dc, const RECT& client, const wchar_t* caption, SIZE captionSize, int dpi) const;
    // Owner-drawn push buttons, at the DPI of their window.
    void DrawButton(const DRAWITEMSTRUCT& item) const;
    const MenuPainter& Menus() const { return menus_; }
    const ThemePalette& Palette() const { return palette_; }
    // Check boxes are drawn classically, so they take the theme's colours.
    static void UseThemeColours(HWND control);

private:
    const ThemePalette& palette_;
    HBRUSH windowBrush_, fieldBrush_;
    MenuPainter menus_;
};

}  // namespace corvane::ui::win32
