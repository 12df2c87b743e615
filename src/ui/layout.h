// Windows laid out as data: each control's place and font in pixels at 96 DPI, and the same scaled
// to the DPI a window is shown at.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ui/menu_table.h"

namespace corvane::ui {

// The DPI at which the tables' pixels are given: 100 % on Windows.
inline constexpr int kBaseDpi = 96;

// value × dpi / 96 to the nearest pixel, halves away from zero, as the window system's MulDiv rounds.
int Scale(int value, int dpi);

// A rectangle as a control's position and size in its parent's client area.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

// Each of the four values scaled on its own, as the window takes them.
Box Scale(const Box& box, int dpi);

// Tahoma with a character height in pixels at 96 DPI.
struct Font {
    int pixels = 11;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// What a control is, for where its caption goes.
enum class ControlKind { Group, Edit, Button, CheckBox, Label, List, Pane };

struct ControlLayout {
    int id = 0;
    const char* name = "";  // for the messages of the layout checks
    ControlKind kind = ControlKind::Edit;
    int parent = 0;  // the id of the group that holds it; 0 for the window's client area
    Box box;
    const char16_t* caption = u"";
    Font font{};
    // A check box whose caption needs more room than its box widens within this span of its parent
    // (at 96 DPI): first to the right up to growRight, then by moving left down to growLeft.
    int growLeft = 0, growRight = 0;
};

struct WindowLayout {
    int clientWidth = 0, clientHeight = 0;
    Font font{};  // the window's own font, also of the menus it owns
    std::span<const ControlLayout> controls;
    MenuTable menuBar{};  // the items of its menu bar, if it has one

    const ControlLayout* Find(int id) const;
};

// The width and height of a text in a font at a DPI, as the window system draws it.
struct TextSize {
    int width = 0, height = 0;
};

// The text measuring seam: the real font under Windows, a fake of per-character widths in tests.
class CaptionMeasure {
public:
    virtual ~CaptionMeasure() = default;
    // `pixels` is the character height already scaled to the DPI.
    virtual TextSize Measure(std::u16string_view text, int pixels, bool bold) const = 0;
    // The square of a check box or check mark at the DPI.
    virtual int CheckMarkWidth(int dpi) const = 0;
};

// A control where it stands at a DPI, with its character height at that DPI.
struct PlacedControl {
    const ControlLayout* control = nullptr;
    Box box;
    int fontPixels = 0;
};

Box ClientSize(const WindowLayout& layout, int dpi);
// Every control of the layout at the DPI, in table order; a check box widened for its caption as
// `measure` finds it.
std::vector<PlacedControl> LayOut(const WindowLayout& layout, int dpi, const CaptionMeasure& measure);

// The width a check box needs for its box, the gap after it and its caption with room for the focus frame.
int CheckBoxWidthNeeded(int captionWidth, int checkMarkWidth, int dpi);
// The box widened for `needed` within [leftLimit, rightLimit], to the right first; never made narrower.
Box FitCaption(const Box& box, int needed, int leftLimit, int rightLimit);

}  // namespace corvane::ui
