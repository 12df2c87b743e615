// Walking a fixed path of child windows down from a top window.
#include "logger/child_path.h"

namespace corvane::logger {

using platform::kNoWindow;
using platform::WindowHandle;

WindowHandle FindNthChild(platform::WindowSystem& windows, WindowHandle parent, const ChildStep& step) {
    if (parent == kNoWindow) return kNoWindow;
    WindowHandle found = kNoWindow;
    // An ordinal below 1 runs no search at all and gives kNoWindow.
    for (int search = 1; search <= step.ordinal; ++search) {
        // With ordinal 3 and a later spelling set, search 1 uses className and searches 2 and 3
        // use laterClassName, each going on after the previous hit.
        const bool later = search > 1 && !step.laterClassName.empty();
        found = windows.FindChild(parent, found, later ? step.laterClassName : step.className);
        if (found == kNoWindow) return kNoWindow;
    }
    return found;
}

WindowHandle FindChildByPath(platform::WindowSystem& windows, WindowHandle start, ChildPath path) {
    WindowHandle current = start;
    for (const ChildStep& step : path) {
        if (current == kNoWindow) break;
        current = FindNthChild(windows, current, step);
    }
    // An empty path hands back `start` itself; otherwise this is the last step's child, or
    // kNoWindow.
    return current;
}

}  // namespace corvane::logger
