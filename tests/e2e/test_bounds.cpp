// What every test of a Wine driver runs within: a time limit, and a job object that holds every
// program the test started (and every program those started in turn), all ended with the test.
#include "test_bounds.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Time for the programs of an ended job to be gone; the system ends them at once.
constexpr DWORD kJobEndMs = 10000;

// A job whose programs are all ended when its last handle closes: also when the driver itself is
// ended from outside (by ctest's own time-out), so that none of them outlives the driver.
HANDLE NewJob() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (!job) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

// The programs still in the job. The id list rather than the job's count of active processes,
// which Wine 8 leaves at 0.
std::vector<ULONG_PTR> ProgramsIn(HANDLE job) {
  struct {
    JOBOBJECT_BASIC_PROCESS_ID_LIST list;
    ULONG_PTR more[255];
  } ids{};
  if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)) {
    return {0};  // unreadable counts as not empty
  }
  const ULONG_PTR* first = ids.list.ProcessIdList;
  return {first, first + ids.list.NumberOfProcessIdsInList};
}

// Lives as long as the process: its watch thread may still wait on it while static objects are destroyed.
class TestBounds {
 public:
  explicit TestBounds(std::chrono::seconds limit) : limit_(limit) {
    std::thread([this] { Watch(); }).detach();
  }

  void Start(const testing::TestInfo& test) {
    std::lock_guard lock(mutex_);
    name_ = std::string(test.test_suite_name()) + "." + test.name();
    job_ = NewJob();
    if (!job_) std::printf("[  BOUNDS  ] %s: no job object, its programs cannot be ended with it\n", name_.c_str());
    deadline_ = Clock::now() + limit_;
    armed_ = true;
    changed_.notify_all();
  }

  void End() {
    HANDLE job = nullptr;
    std::string name;
    {
      std::lock_guard lock(mutex_);
      armed_ = false;
      job = job_;
      name = name_;
      changed_.notify_all();
    }
    if (job) EndJob(job, name);
    std::lock_guard lock(mutex_);
    job_ = nullptr;
  }

  bool Join(HANDLE process) {
    std::lock_guard lock(mutex_);
    return job_ && AssignProcessToJobObject(job_, process);
  }

  bool NoneOutlived() const { return !outlived_; }

 private:
  // Ends what the test left running. Each test ends its own programs in its own order first;
  // this is for those it did not know of, such as a program that Corvane launched.
  void EndJob(HANDLE job, const std::string& name) {
    TerminateJobObject(job, 1);
    const DWORD start = GetTickCount();
    std::vector<ULONG_PTR> left = ProgramsIn(job);
    while (!left.empty() && GetTickCount() - start < kJobEndMs) {
      Sleep(20);
      left = ProgramsIn(job);
    }
    if (!left.empty()) {
      outlived_ = true;
      std::printf("[  BOUNDS  ] %s: %u of its programs still run after it ended\n", name.c_str(),
                  static_cast<unsigned>(left.size()));
      std::fflush(stdout);
    }
    CloseHandle(job);
  }

  void Watch() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return armed_; });
      if (changed_.wait_until(lock, deadline_, [&] { return !armed_; })) continue;
      std::printf("[ TIME OUT ] %s ran past its limit of %lld s: its programs are ended, and so is the driver\n",
                  name_.c_str(), static_cast<long long>(limit_.count()));
      std::fflush(stdout);
      // The job is not closed: its handle closing with this process ends anything the termination missed.
      if (job_) TerminateJobObject(job_, 1);
      TerminateProcess(GetCurrentProcess(), kTimeLimitExitCode);
    }
  }

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  Clock::time_point deadline_{};
  std::string name_;
  HANDLE job_ = nullptr;
  bool outlived_ = false;
};

TestBounds* g_bounds = nullptr;

// GoogleTest owns its listeners and deletes them at exit; this one only passes the events on.
class BoundsListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override { g_bounds->Start(test); }
  void OnTestEnd(const testing::TestInfo&) override { g_bounds->End(); }
};

}  // namespace

void BoundEveryTest(std::chrono::seconds limit) {
  if (g_bounds) return;
  g_bounds = new TestBounds(limit);
  testing::UnitTest::GetInstance()->listeners().Append(new BoundsListener);
}

bool JoinTestJob(HANDLE process) { return g_bounds && g_bounds->Join(process); }

bool NoProgramOutlivedItsTest() { return !g_bounds || g_bounds->NoneOutlived(); }

}  // namespace e2e
