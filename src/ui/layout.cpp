// Windows laid out as data: each control's place and font in pixels at 96 DPI, and the same scaled
// to the DPI a window is shown at.
#include "ui/layout.h"

#include <algorithm>
#include <cstdint>

namespace corvane::ui {

int Scale(int value, int dpi) {
    const std::int64_t product = static_cast<std::int64_t>(value) * dpi;
    const std::int64_t half = kBaseDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kBaseDpi : -((-product + half) / kBaseDpi));
}

Box Scale(const Box& box, int dpi) {
    return Box{Scale(box.x, dpi), Scale(box.y, dpi), Scale(box.width, dpi), Scale(box.height, dpi)};
}

const ControlLayout* WindowLayout::Find(int id) const {
    const auto found = std::find_if(controls.begin(), controls.end(), [id](const ControlLayout& c) { return c.id == id; });
    return found == controls.end() ? nullptr : &*found;
}

Box ClientSize(const WindowLayout& layout, int dpi) {
    return Box{0, 0, Scale(layout.clientWidth, dpi), Scale(layout.clientHeight, dpi)};
}

int CheckBoxWidthNeeded(int captionWidth, int checkMarkWidth, int dpi) {
    return captionWidth + checkMarkWidth + Scale(8, dpi);
}

Box FitCaption(const Box& box, int needed, int leftLimit, int rightLimit) {
    if (box.width >= needed) return box;
    const int right = std::max(box.Right(), std::min(rightLimit, box.x + needed));
    const int left = std::max(leftLimit, std::min(box.x, right - needed));
    return Box{left, box.y, right - left, box.height};
}

std::vector<PlacedControl> LayOut(const WindowLayout& layout, int dpi, const CaptionMeasure& measure) {
    std::vector<PlacedControl> placed;
    placed.reserve(layout.controls.size());
    for (const ControlLayout& control : layout.controls) {
        PlacedControl at{&control, Scale(control.box, dpi), Scale(control.font.pixels, dpi)};
        if (control.kind == ControlKind::CheckBox && control.growRight > 0) {
            const TextSize caption = measure.Measure(control.caption, at.fontPixels, control.font.bold);
            const int needed = CheckBoxWidthNeeded(caption.width, measure.CheckMarkWidth(dpi), dpi);
            at.box = FitCaption(at.box, needed, Scale(control.growLeft, dpi), Scale(control.growRight, dpi));
        }
        placed.push_back(at);
    }
    return placed;
}

}  // namespace corvane::ui
