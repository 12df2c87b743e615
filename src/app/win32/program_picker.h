// The settings window's file pickers: for a decoder program, and for the check file.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace corvane::win32 {

// Opens the picker ("exe|*.exe") in C:\ every time and waits; the chosen file's full path, or
// nothing when the user cancelled. The file need not exist.
std::optional<std::u16string> PickProgram(HWND owner);

// Opens the picker for a check file ("Check files (*.scp)" first, then "All files": a MASTER.SCP is
// the common name, but some loggers' call lists are plain .txt) and waits, as PickProgram does. It
// opens in the folder of the check file set now, where a newer one is most likely saved; with none
// set, or its folder gone, in `otherwise` (Corvane's own folder, where the guide suggests keeping it).
std::optional<std::u16string> PickCheckFile(HWND owner, std::u16string_view current, std::u16string_view otherwise);

}  // namespace corvane::win32
