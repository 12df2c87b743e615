// What a window shows, read back from the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace corvane {

// The pixels of `area` of the window's client area as the window shows them now, row by row from
// the top, each as 0x00RRGGBB.
std::vector<std::uint32_t> ClientPixels(HWND window, const RECT& area);

}  // namespace corvane
