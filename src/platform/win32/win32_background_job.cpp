// The background job on a thread of its own, started at the first post; only the newest job waits.
#include "platform/win32/win32_background_job.h"

#include <utility>

#include "platform/win32/locked.h"

namespace corvane::win32 {

namespace {

// Between two jobs the thread rests a moment, and what is posted meanwhile comes down to the newest.
// A write for every keystroke, though on another thread, made the keystrokes themselves slower under
// Wine (the wineserver serves one request at a time, and waking this thread is a trip too): 1.2x to
// 1.3x a plain relay, against 0.9x to 1.1x without the writes.
constexpr DWORD kRestMs = 150;

}  // namespace

Win32BackgroundJob::~Win32BackgroundJob() {
    {
        Locked held(lock_);
        stopping_ = true;
        WakeAllConditionVariable(&changed_);
    }
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
}

void Win32BackgroundJob::Post(std::function<platform::FileResult()> job) {
    {
        Locked held(lock_);
        waiting_ = std::move(job);
        if (!thread_) thread_ = CreateThread(nullptr, 0, &ThreadMain, this, 0, nullptr);
        if (thread_) {
            // Waking a resting thread would cost the trips the rest is there to save.
            if (!resting_) WakeAllConditionVariable(&changed_);
            return;
        }
    }
    // No thread to be had: the job runs here, late rather than never.
    RunJobs();
}

void Win32BackgroundJob::Finish() {
    Locked held(lock_);
    hurry_ = true;
    WakeAllConditionVariable(&changed_);
    while (running_ || (waiting_ && thread_)) SleepConditionVariableSRW(&changed_, &lock_, INFINITE, 0);
    hurry_ = false;
}

platform::FileResult Win32BackgroundJob::LastResult() {
    Locked held(lock_);
    return last_;
}

DWORD WINAPI Win32BackgroundJob::ThreadMain(void* self) {
    static_cast<Win32BackgroundJob*>(self)->RunJobs();
    return 0;
}

void Win32BackgroundJob::RunJobs() {
    Locked held(lock_);
    for (;;) {
        while (thread_ && !waiting_ && !stopping_) SleepConditionVariableSRW(&changed_, &lock_, INFINITE, 0);
        if (!waiting_) return;
        auto job = std::move(waiting_);
        waiting_ = nullptr;
        running_ = true;
        ReleaseSRWLockExclusive(&lock_);
        platform::FileResult result = platform::FileResult::Refused;
        try {
            result = job();
        } catch (...) {
        }
        AcquireSRWLockExclusive(&lock_);
        running_ = false;
        last_ = result;
        WakeAllConditionVariable(&changed_);
        const DWORD restFrom = GetTickCount();
        resting_ = true;
        for (DWORD rested = 0; thread_ && !stopping_ && !hurry_ && rested < kRestMs; rested = GetTickCount() - restFrom) {
            SleepConditionVariableSRW(&changed_, &lock_, kRestMs - rested, 0);
        }
        resting_ = false;
    }
}

}  // namespace corvane::win32
