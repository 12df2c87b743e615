// The monitors' work areas as the system has them now.
#pragma once

#include <vector>

#include "ui/screen_placement.h"

namespace corvane::ui::win32 {

// The primary monitor's first.
std::vector<ScreenRect> WorkAreas();

}  // namespace corvane::ui::win32
