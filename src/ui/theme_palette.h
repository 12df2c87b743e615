// The program's visual themes, looked up by name; "Cyan Dusk" is the one Corvane carries and uses.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::ui {

using Rgb = std::uint32_t;  // 0x00BBGGRR, as the window system takes colours

constexpr Rgb MakeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Rgb>(r) | (static_cast<Rgb>(g) << 8) | (static_cast<Rgb>(b) << 16);
}

struct ThemePalette {
    std::u16string_view name;
    Rgb windowBack, windowText;
    Rgb fieldBack, fieldText;
    Rgb caption;  // group captions and frames
    Rgb buttonFace, buttonHot, buttonText, buttonEdge;
    Rgb lightGood, lightWaiting, lightBad;  // the lights of the fields and the menu bar
    // Marked words on the field colours (the RX pane's callsigns and contest numbers): each apart from
    // the field text and from the other in hue.
    Rgb markCall, markNumber;
};

inline constexpr std::u16string_view kCorvaneTheme = u"Cyan Dusk";

// The theme of that name, or none when the program carries no such theme.
const ThemePalette* FindTheme(std::u16string_view name);

}  // namespace corvane::ui
