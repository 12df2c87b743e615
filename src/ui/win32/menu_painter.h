// Menus drawn in the theme's colours: the menu bar and popup menus are owner-drawn, since the system
// draws them in its own light colours whatever the window around them looks like.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "ui/light_mark.h"

#include "ui/theme_palette.h"

namespace corvane::ui::win32 {

class MenuPainter {
public:
    explicit MenuPainter(const ThemePalette& palette);
    ~MenuPainter();
    MenuPainter(const MenuPainter&) = delete;
    MenuPainter& operator=(const MenuPainter&) = delete;

    // The menu's empty parts (the rest of the bar, a popup's edges) in the window colour.
    void ThemeBackground(HMENU menu) const;
    // The bar right of its last item: Windows fills it with the menu's background, Wine with the
    // system's menu colour, so it is filled again after the frame is drawn.
    void PaintBarRest(HWND window) const;
    // A menu bar item that carries a state mark beside its caption; called before the bar is built,
    // so that the item is measured with room for it. The caption stays as it is.
    void CarryMark(UINT id) const { marks_.emplace(id, LightMark::None); }
    void SetMark(HWND window, UINT id, LightMark mark) const;
    // For tests: the mark an item shows.
    LightMark MarkOf(UINT id) const;
    // At the DPI of the window that owns the menu.
    void Measure(MEASUREITEMSTRUCT& item, int dpi) const;
    void Draw(const DRAWITEMSTRUCT& item, int dpi) const;

private:
    void DrawCheck(HDC dc, const RECT& box, COLORREF colour, int dpi) const;

    const ThemePalette& palette_;
    HBRUSH backBrush_, hotBrush_;
    // What the marks show, not how they look: they change while the look stays.
    mutable std::map<UINT, LightMark> marks_;
};

// An owner-drawn item carries a pointer to its caption, a string held by the menu that holds the item
// (see menu_builder.h); a separator carries none.
inline ULONG_PTR CaptionData(const std::u16string& caption) { return reinterpret_cast<ULONG_PTR>(&caption); }
inline std::u16string_view CaptionOf(ULONG_PTR data) {
    const auto* caption = reinterpret_cast<const std::u16string*>(data);
    return caption ? std::u16string_view(*caption) : std::u16string_view();
}

}  // namespace corvane::ui::win32
