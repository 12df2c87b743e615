// The wall clock in UTC from GetSystemTime.
#pragma once

#include <windows.h>

#include "platform/utc_clock.h"

namespace corvane::win32 {

class Win32UtcClock : public platform::UtcClock {
public:
    platform::UtcTime Now() override {
        SYSTEMTIME now{};
        GetSystemTime(&now);
        return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
    }
};

}  // namespace corvane::win32
