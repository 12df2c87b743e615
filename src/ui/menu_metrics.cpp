// The measures of Corvane's owner-drawn menus, given at 96 DPI and scaled to the DPI of the window
// that owns the menu.
#include "ui/menu_metrics.h"

#include "ui/layout.h"

namespace corvane::ui {

MenuMetrics MenuMetricsAt(int dpi) {
    const MenuMetrics base;
    return MenuMetrics{Scale(base.fontPixels, dpi),      Scale(base.textPad, dpi),
                       Scale(base.checkGutter, dpi),     Scale(base.rowPad, dpi),
                       Scale(base.separatorHeight, dpi), Scale(base.separatorInset, dpi),
                       Scale(base.lineWidth, dpi),       Scale(base.markRoom, dpi),
                       Scale(base.markSize, dpi)};
}

int BarItemWidth(int captionWidth, const MenuMetrics& metrics) {
    return captionWidth + metrics.checkGutter + 2 * metrics.textPad + metrics.markRoom;
}

}  // namespace corvane::ui
