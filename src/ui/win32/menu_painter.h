// Menus drawn in the theme's colours: the menu bar and popup menus are owner-drawn, since the system
// draws them in its own light colours whatever the window around them looks like.
#pragma once

#include <windows.h>

#include <optional>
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
    // An item that carries a state mark beside its caption is measured with room for it, and a bar
    // item draws the mark its window gives (none: it carries none). The caption stays as it is. Both
    // at the DPI of the window that owns the menu.
    void Measure(MEASUREITEMSTRUCT& item, int dpi, bool carriesMark = false) const;
    void Draw(const DRAWITEMSTRUCT& item, int dpi, std::optional<LightMark> mark = std::nullopt) const;

private:
    void DrawCheck(HDC dc, const RECT& box, COLORREF colour, int dpi) const;

    const ThemePalette& palette_;
    HBRUSH backBrush_, hotBrush_;
};

// An owner-drawn item carries a pointer to its caption, a string held by the menu that holds the item
// (see menu_builder.h); a separator carries none.
inline ULONG_PTR CaptionData(const std::u16string& caption) { return reinterpret_cast<ULONG_PTR>(&caption); }
inline std::u16string_view CaptionOf(ULONG_PTR data) {
    const auto* caption = reinterpret_cast<const std::u16string*>(data);
    return caption ? std::u16string_view(*caption) : std::u16string_view();
}

}  // namespace corvane::ui::win32
