// Pictures of the screen for the demo: a part of the screen written as a 24-bit BMP file.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// The screen inside `area` (screen coordinates) as it shows now; false when the file could not be written.
bool SaveScreenshot(const std::wstring& path, const RECT& area);
// A top-level window with its frame, or the whole screen when `window` is null.
bool SaveScreenshotOf(const std::wstring& path, HWND window);

}  // namespace e2e
