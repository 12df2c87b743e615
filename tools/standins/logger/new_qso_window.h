// The "TfmEditNewQso" window: worked-callsign memo and edit, and the save toolbar.
#pragma once

#include <windows.h>

namespace standin_logger {

// altLayout: the first TPanel has no TPanel child, so the worked-call container is the second TPanel.
HWND CreateNewQsoWindow(bool altLayout);

}  // namespace standin_logger
