// Handles the messages waiting for this thread's windows, for a test that waits on its own window.
#pragma once

#include <windows.h>

#include <chrono>

#include "e2e/wait.h"

namespace corvane {

inline void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Handles this thread's messages until the condition holds; false once the deadline has passed.
template <typename Condition>
bool PumpUntil(Condition condition, std::chrono::milliseconds deadline = e2e::kDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        PumpMessages();
        Sleep(5);
    }
    return true;
}

}  // namespace corvane
