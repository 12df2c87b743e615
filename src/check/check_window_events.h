// The check window's events, as its window routes them to the logic.
#pragma once

#include <cstddef>

#include "check/check_window_view.h"

namespace corvane::check {

class CheckWindowEvents {
public:
    virtual ~CheckWindowEvents() = default;
    // A click on a row, or Enter on the row selected.
    virtual void CheckListPick(CheckList list, std::size_t row) = 0;
};

}  // namespace corvane::check
