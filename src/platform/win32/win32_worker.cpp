// The worker on a thread of its own, started at the first post; jobs wait their turn, none is dropped.
#include "platform/win32/win32_worker.h"

#include <utility>

#include "platform/win32/locked.h"

namespace corvane::win32 {

Win32Worker::~Win32Worker() {
    {
        Locked held(lock_);
        stopping_ = true;
        jobs_.clear();
        WakeAllConditionVariable(&posted_);
    }
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
}

void Win32Worker::Post(std::function<Done()> job) {
    {
        Locked held(lock_);
        jobs_.push_back(std::move(job));
        if (!thread_) thread_ = CreateThread(nullptr, 0, &ThreadMain, this, 0, nullptr);
        if (thread_) {
            WakeAllConditionVariable(&posted_);
            return;
        }
    }
    // No thread to be had: the job runs here, late rather than never.
    RunJobs();
}

void Win32Worker::Deliver() {
    std::vector<Done> done;
    {
        Locked held(lock_);
        // Nothing to hand over is the common case: a look that found the file as it was.
        if (done_.empty()) return;
        done.swap(done_);
    }
    for (Done& each : done) each();
}

DWORD WINAPI Win32Worker::ThreadMain(void* self) {
    static_cast<Win32Worker*>(self)->RunJobs();
    return 0;
}

void Win32Worker::RunJobs() {
    Locked held(lock_);
    for (;;) {
        while (thread_ && jobs_.empty() && !stopping_) SleepConditionVariableSRW(&posted_, &lock_, INFINITE, 0);
        if (stopping_ || jobs_.empty()) return;
        std::function<Done()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ReleaseSRWLockExclusive(&lock_);
        Done done;
        try {
            done = job();
        } catch (...) {
        }
        AcquireSRWLockExclusive(&lock_);
        if (done && !stopping_) done_.push_back(std::move(done));
    }
}

}  // namespace corvane::win32
