// Where a window opens for the top-left corner its settings saved: there, unless that would leave it
// out of reach on every monitor.
#include "ui/screen_placement.h"

#include <algorithm>
#include <limits>

namespace corvane::ui {

namespace {

using Coordinate = std::int64_t;  // sums of two 32-bit coordinates must not overflow

Coordinate OverlapOf(Coordinate from, Coordinate to, Coordinate areaFrom, Coordinate areaTo) {
    return std::min(to, areaTo) - std::max(from, areaFrom);
}

// How far apart two ranges are: 0 when they touch or overlap.
Coordinate Gap(Coordinate from, Coordinate to, Coordinate areaFrom, Coordinate areaTo) {
    return std::max<Coordinate>({0, areaFrom - to, from - areaTo});
}

// The start that takes a range of `size` into [areaFrom, areaTo) by the least move; the area's start
// when the range is larger.
Coordinate Into(Coordinate from, Coordinate size, Coordinate areaFrom, Coordinate areaTo) {
    if (size >= areaTo - areaFrom) return areaFrom;
    return std::clamp(from, areaFrom, areaTo - size);
}

}  // namespace

TopLeft PlaceOnScreen(TopLeft saved, int width, int height, std::span<const ScreenRect> workAreas, int grip) {
    const Coordinate left = saved.left, top = saved.top, right = left + width, bottom = top + height;
    const Coordinate gripX = std::min(grip, width), gripY = std::min(grip, height);
    const ScreenRect* nearest = nullptr;
    Coordinate nearestDistance = std::numeric_limits<Coordinate>::max();
    for (const ScreenRect& area : workAreas) {
        if (OverlapOf(left, right, area.left, area.right) >= gripX &&
            OverlapOf(top, bottom, area.top, area.bottom) >= gripY)
            return saved;
        const Coordinate dx = Gap(left, right, area.left, area.right), dy = Gap(top, bottom, area.top, area.bottom);
        const Coordinate distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearest = &area;
            nearestDistance = distance;
        }
    }
    if (!nearest) return saved;
    return TopLeft{static_cast<std::int32_t>(Into(left, width, nearest->left, nearest->right)),
                   static_cast<std::int32_t>(Into(top, height, nearest->top, nearest->bottom))};
}

}  // namespace corvane::ui
