// Handles the messages waiting for this thread's windows, for a test that waits on its own window.
#pragma once

#include <windows.h>

namespace corvane {

inline void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace corvane
