// Slow work off the GUI thread: jobs run one after another on a thread of their own, and what each
// hands back runs on the GUI thread when that thread asks for it.
#pragma once

#include <functional>

namespace corvane::platform {

class Worker {
public:
    // Runs on the thread that calls Deliver; it holds what the job found.
    using Done = std::function<void()>;

    virtual ~Worker() = default;
    // Runs `job` soon on the worker's thread, after every job posted before it; none is dropped. The
    // job must touch nothing the GUI thread uses: it works on copies, and hands its result over in
    // what it returns. A job that throws hands back nothing.
    virtual void Post(std::function<Done()> job) = 0;
    // Runs, on the calling thread and in order, what the jobs finished since the last call handed back.
    virtual void Deliver() = 0;
};

}  // namespace corvane::platform
