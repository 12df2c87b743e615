// The program's visual themes, looked up by name; "Cyan Dusk" is the one Corvane carries and uses.
#include "ui/theme_palette.h"

#include <array>

namespace corvane::ui {

namespace {

// Dark teal surfaces with cyan accents; field text is bright on near-black so callsigns read at a glance.
// The marked words stand out in warm hues against the cyan text, as bright, so they read as easily.
constexpr std::array<ThemePalette, 1> kThemes{{
    {kCorvaneTheme,
     MakeRgb(0x1C, 0x34, 0x3E), MakeRgb(0xE2, 0xF4, 0xF7),
     MakeRgb(0x0B, 0x1C, 0x23), MakeRgb(0x7F, 0xEB, 0xF5),
     MakeRgb(0x6F, 0xD3, 0xE2),
     MakeRgb(0x2A, 0x5C, 0x6B), MakeRgb(0x35, 0x78, 0x8A), MakeRgb(0xF2, 0xFB, 0xFC), MakeRgb(0x6F, 0xD3, 0xE2),
     MakeRgb(0x5C, 0xE0, 0x8A), MakeRgb(0xF5, 0xC2, 0x4C), MakeRgb(0xFF, 0x6E, 0x5E),
     MakeRgb(0xFF, 0xD4, 0x5E), MakeRgb(0xFF, 0x8F, 0xD0)},
}};

}  // namespace

const ThemePalette* FindTheme(std::u16string_view name) {
    for (const ThemePalette& theme : kThemes) {
        if (theme.name == name) return &theme;
    }
    return nullptr;
}

}  // namespace corvane::ui
