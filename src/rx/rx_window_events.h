// What the RX window reports to the application core; the window itself holds no logic.
#pragma once

#include "ui/window_position.h"

namespace corvane::rx {

class RxWindowEvents {
public:
    virtual ~RxWindowEvents() = default;
    virtual void FormCreate(ui::PlacedWindow& window) = 0;
    // Stores the window's position; a refused write raises, and the window then stays open.
    virtual void FormClose(ui::PlacedWindow& window) = 0;
};

}  // namespace corvane::rx
