// Where a window opens for the top-left corner its settings saved: there, unless that would leave it
// out of reach on every monitor.
#pragma once

#include <cstdint>
#include <span>

#include "ui/window_position.h"

namespace corvane::ui {

// A monitor's work area (the screen less the task bar) in screen coordinates.
struct ScreenRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The grip of a window: the square of it, in pixels at 96 DPI, that must lie on a work area for the
// window to be taken with the mouse.
inline constexpr int kWindowGrip = 32;

// The saved corner stands when some work area holds a grip × grip square of the window (a window
// smaller than the grip: the whole window), so a position half off a monitor or on one left of the
// primary one opens as saved. Otherwise the window goes onto the work area nearest to it (the first
// listed of equally near ones), moved as little as takes it wholly inside; one larger than the work
// area is put at its top-left corner. With no work area known the saved corner stands.
TopLeft PlaceOnScreen(TopLeft saved, int width, int height, std::span<const ScreenRect> workAreas, int grip);

}  // namespace corvane::ui
