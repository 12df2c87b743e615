// The checks a window's layout must pass at every DPI: controls of one parent clear of each other,
// each inside its parent, each caption whole in its control, the menu bar on one row.
#pragma once

#include <string>
#include <vector>

#include "ui/layout.h"

namespace corvane::ui {

// Each problem of the layout at the DPI as a line of text; none when it passes. Two controls that
// overlap at 96 DPI are drawn that way on purpose: only an overlap that scaling brings is a problem.
std::vector<std::string> LayoutProblems(const WindowLayout& layout, int dpi, const CaptionMeasure& measure);

}  // namespace corvane::ui
