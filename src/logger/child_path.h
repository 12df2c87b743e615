// Walking a fixed path of child windows down from a top window.
#pragma once

#include <span>
#include <string_view>

#include "platform/window_system.h"

namespace corvane::logger {

// The k-th direct child of a class, counted in the window system's order. `laterClassName`, when
// set, is the spelling used by searches 2..k (class names match without regard to case).
struct ChildStep {
    std::u16string_view className;
    int ordinal = 1;
    std::u16string_view laterClassName{};
};

using ChildPath = std::span<const ChildStep>;

// One step: `ordinal` searches under `parent`, each after the previous result. None as soon as a
// search finds nothing, so a walk never restarts at the first child on a wrong sibling.
platform::WindowHandle FindNthChild(platform::WindowSystem& windows, platform::WindowHandle parent,
                                    const ChildStep& step);

// The whole walk; none as soon as a step finds none, and none for a none start, so no search ever
// runs with a null parent (which would search the desktop).
platform::WindowHandle FindChildByPath(platform::WindowSystem& windows, platform::WindowHandle start,
                                       ChildPath path);

}  // namespace corvane::logger
