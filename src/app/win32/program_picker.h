// The settings window's file picker for a decoder program.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace corvane::win32 {

// Opens the picker ("exe|*.exe") in C:\ every time and waits; the chosen file's full path, or
// nothing when the user cancelled. The file need not exist.
std::optional<std::u16string> PickProgram(HWND owner);

}  // namespace corvane::win32
