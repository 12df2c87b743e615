// The worker on a thread of its own, started at the first post; jobs wait their turn, none is dropped.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/worker.h"

namespace corvane::win32 {

class Win32Worker : public platform::Worker {
public:
    Win32Worker() = default;
    // Lets the job running finish, drops those waiting and what was not delivered, then ends the thread.
    ~Win32Worker() override;
    Win32Worker(const Win32Worker&) = delete;
    Win32Worker& operator=(const Win32Worker&) = delete;

    void Post(std::function<Done()> job) override;
    void Deliver() override;

private:
    static DWORD WINAPI ThreadMain(void* self);
    void RunJobs();

    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE posted_ = CONDITION_VARIABLE_INIT;
    std::deque<std::function<Done()>> jobs_;
    std::vector<Done> done_;
    bool stopping_ = false;
    HANDLE thread_ = nullptr;
};

}  // namespace corvane::win32
