// A worker whose thread is the test's: jobs run at once (or when told), and what they hand back waits
// for Deliver as it does with the real one.
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/worker.h"

namespace corvane::fakes {

class FakeWorker : public platform::Worker {
public:
    void Post(std::function<Done()> job) override {
        ++posted;
        jobs.push_back(std::move(job));
        if (!holding) RunJobs();
    }
    void Deliver() override {
        for (Done& done : std::exchange(done_, {})) done();
    }
    // What the worker's thread does: the jobs waiting, in order.
    void RunJobs() {
        while (!jobs.empty()) {
            std::function<Done()> job = std::move(jobs.front());
            jobs.pop_front();
            try {
                if (Done done = job()) done_.push_back(std::move(done));
            } catch (...) {
            }
        }
    }

    bool holding = false;  // jobs wait for RunJobs, as behind a slow one
    int posted = 0;
    std::deque<std::function<Done()>> jobs;

private:
    std::vector<Done> done_;
};

}  // namespace corvane::fakes
