// The background job on a thread of its own, started at the first post; only the newest job waits.
#pragma once

#include <windows.h>

#include "platform/background_job.h"

namespace corvane::win32 {

class Win32BackgroundJob : public platform::BackgroundJob {
public:
    Win32BackgroundJob() = default;
    // Lets the job running and the one waiting finish, then ends the thread.
    ~Win32BackgroundJob() override;
    Win32BackgroundJob(const Win32BackgroundJob&) = delete;
    Win32BackgroundJob& operator=(const Win32BackgroundJob&) = delete;

    void Post(std::function<platform::FileResult()> job) override;
    void Finish() override;
    platform::FileResult LastResult() override;

private:
    static DWORD WINAPI ThreadMain(void* self);
    void RunJobs();

    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
    std::function<platform::FileResult()> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    bool hurry_ = false;    // Finish is waiting: no rest before the job that waits
    bool resting_ = false;  // between two jobs: a post need not wake the thread
    platform::FileResult last_ = platform::FileResult::Done;
    HANDLE thread_ = nullptr;
};

}  // namespace corvane::win32
