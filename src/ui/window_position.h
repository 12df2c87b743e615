// Where a window stands on the screen, as the settings file keeps it.
#pragma once

#include <cstdint>

namespace corvane::ui {

// The window's outer top-left corner in screen coordinates; negative on a monitor left of or above
// the primary one.
struct TopLeft {
    std::int32_t left = 0;
    std::int32_t top = 0;
};

class PlacedWindow {
public:
    virtual ~PlacedWindow() = default;
    // The restored position, also while the window is minimized (never the minimized placeholder).
    virtual TopLeft RestoredTopLeft() const = 0;
    virtual void MoveTopLeft(TopLeft at) = 0;
};

}  // namespace corvane::ui
