// A disk in memory for Corvane's own files, which can refuse, be locked, or lose the process between
// any two of its steps; with a background job that runs at once and a clock that is set by hand.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/background_job.h"
#include "platform/file_store.h"
#include "platform/utc_clock.h"

namespace corvane::fakes {

class FakeFileStore : public platform::FileStore {
public:
    platform::FileResult WriteWhole(std::u16string_view path, std::string_view bytes) override;
    std::optional<std::string> Read(std::u16string_view path, std::size_t maxBytes) override;
    platform::FileResult Append(std::u16string_view path, std::string_view headerWhenEmpty,
                                std::string_view bytes) override;

    // The file's bytes, or nothing when it is absent.
    std::optional<std::string> Bytes(std::u16string_view path) const;

    std::map<std::u16string, std::string, std::less<>> disk;
    bool refuseWrites = false;          // a read-only folder
    std::set<std::u16string, std::less<>> locked;  // held open by another program without sharing
    // Each step on the disk counts one: a file created empty, the first half of its bytes written, the
    // rest written and flushed, an append. After this many the process is gone, killed
    // between two steps, and changes nothing more.
    std::optional<int> stepsBeforeKill;
    int appends = 0;  // appends tried, refused and locked ones too

private:
    bool Step();
    std::optional<platform::FileResult> Refusal(std::u16string_view path) const;
};

// Runs each job as it is posted, as the real one does with nothing else waiting; while `holding`, a
// job waits (a newer one taking its place, as the real one drops it) until RunWaiting.
class FakeBackgroundJob : public platform::BackgroundJob {
public:
    void Post(std::function<platform::FileResult()> job) override {
        ++posted;
        if (holding) waiting_ = std::move(job);
        else last_ = job();
    }
    void RunWaiting() {
        if (waiting_) last_ = std::exchange(waiting_, nullptr)();
    }
    bool holding = false;
    void Finish() override { ++finished; }
    platform::FileResult LastResult() override { return last_; }

    int posted = 0;
    int finished = 0;

private:
    platform::FileResult last_ = platform::FileResult::Done;
    std::function<platform::FileResult()> waiting_;
};

class FakeUtcClock : public platform::UtcClock {
public:
    platform::UtcTime Now() override { return now; }
    platform::UtcTime now{2026, 12, 16, 20, 41, 7};
};

}  // namespace corvane::fakes
