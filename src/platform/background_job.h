// Disk work the listener must not wait for: run off the window's thread, only the newest job kept waiting.
#pragma once

#include <functional>

#include "platform/file_store.h"

namespace corvane::platform {

class BackgroundJob {
public:
    virtual ~BackgroundJob() = default;
    // Runs the job soon on another thread. A job posted earlier and not started yet is dropped: only
    // the newest state is worth writing.
    virtual void Post(std::function<FileResult()> job) = 0;
    // Returns once the job running and the one waiting are done.
    virtual void Finish() = 0;
    // What the last job that ran returned; Done before any.
    virtual FileResult LastResult() = 0;
};

}  // namespace corvane::platform
