// One readable font for every control of a stand-in window.
#pragma once

#include <windows.h>

namespace standin_logger {

void ApplyUiFont(HWND topLevel);

}  // namespace standin_logger
