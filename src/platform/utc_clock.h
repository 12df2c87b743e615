// The wall clock in UTC, to the second.
#pragma once

namespace corvane::platform {

struct UtcTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class UtcClock {
public:
    virtual ~UtcClock() = default;
    virtual UtcTime Now() = 0;
};

}  // namespace corvane::platform
