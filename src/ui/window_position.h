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

// Where a window's stored values come from as it is created and go to as it closes.
class WindowSettings {
public:
    virtual ~WindowSettings() = default;
    virtual void FormCreate(PlacedWindow& window) = 0;
    // A refused write raises, and the window then stays open.
    virtual void FormClose(PlacedWindow& window) = 0;
};

}  // namespace corvane::ui
