// The monitors' work areas as the system has them now.
#include "ui/win32/monitors.h"

#include <windows.h>

namespace corvane::ui::win32 {

namespace {

struct Found {
    std::vector<ScreenRect> areas;
    std::size_t primaries = 0;  // how many of the first areas are the primary monitor's
};

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM data) {
    auto& found = *reinterpret_cast<Found*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    const ScreenRect area{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
    if (info.dwFlags & MONITORINFOF_PRIMARY) found.areas.insert(found.areas.begin() + found.primaries++, area);
    else found.areas.push_back(area);
    return TRUE;
}

}  // namespace

std::vector<ScreenRect> WorkAreas() {
    Found found;
    EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&found));
    return found.areas;
}

}  // namespace corvane::ui::win32
