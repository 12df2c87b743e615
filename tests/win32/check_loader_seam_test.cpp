// The check's worker thread and file stamps through the real calls, and the loader over them: jobs
// run off the GUI thread in order and hand back only when asked, a stamp follows every rewrite, and
// a check file changed on the disk is read anew.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "check/check_loader.h"
#include "e2e/temp_folder.h"
#include "e2e/wait.h"
#include "platform/win32/win32_file_stamps.h"
#include "platform/win32/win32_file_store.h"
#include "platform/win32/win32_worker.h"
#include "platform/win32/wide.h"

namespace corvane {
namespace {

using platform::FileLook;

using win32::FromWide;

// The bytes go out through the real file store, so line ends reach the disk as the test spells
// them. ASSERT_EQ returns from the function it stands in, which is why this one has to return
// void.
void WriteWhole(const std::wstring& path, const std::string& bytes) {
    ASSERT_EQ(win32::Win32FileStore().WriteWhole(FromWide(path), bytes), platform::FileResult::Done);
}

// Three jobs note the thread they run on, and each returns a second function that notes the thread
// it is delivered on. The two lists show the split: work on the worker's thread, hand-back on the
// thread that calls Deliver.
TEST(CheckWorkerSeam, JobsRunOffTheCallersThreadInOrderAndHandBackOnlyWhenAsked) {
    win32::Win32Worker worker;
    const DWORD gui = GetCurrentThreadId();
    std::vector<int> ran, delivered;
    // ranOn is sized before any job is posted, so each job writes a slot of its own.
    std::vector<DWORD> ranOn(3), deliveredOn;
    std::atomic<int> finished{0};
    for (int job = 0; job < 3; ++job) {
        worker.Post([&, job]() -> platform::Worker::Done {
            ranOn[static_cast<std::size_t>(job)] = GetCurrentThreadId();
            ran.push_back(job);
            // Counted last, after the job's writes to ranOn and ran. The test reads those plain
            // vectors only once it has seen the atomic reach 3, and that order is what makes the
            // reads free of a race.
            ++finished;
            return [&, job] {
                delivered.push_back(job);
                deliveredOn.push_back(GetCurrentThreadId());
            };
        });
    }
    ASSERT_TRUE(e2e::WaitUntil([&] { return finished == 3; }));
    EXPECT_TRUE(delivered.empty()) << "nothing runs on this thread before it asks";
    worker.Deliver();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2}));
    for (const DWORD thread : ranOn) EXPECT_NE(thread, gui);
    EXPECT_EQ(deliveredOn, (std::vector<DWORD>{gui, gui, gui}));
    worker.Deliver();
    EXPECT_EQ(delivered.size(), 3u) << "each is handed back once";
}

// A job that throws must neither end the worker's thread nor leave something for Deliver to run.
TEST(CheckWorkerSeam, AJobThatThrowsHandsBackNothingAndTheNextStillRuns) {
    win32::Win32Worker worker;
    std::atomic<bool> second{false};
    int delivered = 0;
    // The return type has to be spelled out: a lambda with no return statement would be deduced to
    // return void.
    worker.Post([]() -> platform::Worker::Done { throw std::bad_alloc(); });
    worker.Post([&]() -> platform::Worker::Done {
        second = true;
        return [&] { ++delivered; };
    });
    ASSERT_TRUE(e2e::WaitUntil([&] { return second.load(); }));
    // The flag is set before the job has returned its hand-back, so one Deliver straight after the
    // first wait could come too early. Asking again until the count is 1 closes that gap.
    ASSERT_TRUE(e2e::WaitUntil([&] {
        worker.Deliver();
        return delivered == 1;
    }));
}

// The worker's destructor is under test: the inner scope ends with one job running and one
// waiting. The flags and the event stand outside that scope because the jobs use them until the
// worker is gone.
TEST(CheckWorkerSeam, EndingTheWorkerLetsTheRunningJobFinishAndDropsTheRest) {
    std::atomic<bool> started{false}, finished{false}, waitingRan{false};
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    {
        win32::Win32Worker worker;
        worker.Post([&]() -> platform::Worker::Done {
            started = true;
            // The wait has a limit, so a worker that never drops the waiting job ends in a failed
            // expectation and not in a hang.
            WaitForSingleObject(release, static_cast<DWORD>(e2e::kDeadline.count()));
            // Still at work a while after the worker began to end: an end that does not wait for it
            // finds it unfinished.
            Sleep(100);
            finished = true;
            return nullptr;
        });
        // The waiting job lets the running one go once it is dropped: the running one is then still
        // running when the worker ends, however slow the machine.
        std::shared_ptr<void> releasesWhenDropped(nullptr, [release](void*) { SetEvent(release); });
        // Moved, not copied: locals die in reverse order, so a copy left in this scope would go
        // before the worker and set the event before its destructor had begun. As it is, only the
        // job owns the guard.
        worker.Post([&, guard = std::move(releasesWhenDropped)]() -> platform::Worker::Done {
            waitingRan = true;
            return nullptr;
        });
        // Without this wait the scope could end before the first job was taken up, and it might
        // then be dropped like the second.
        ASSERT_TRUE(e2e::WaitUntil([&] { return started.load(); }));
    }
    EXPECT_TRUE(finished);
    EXPECT_FALSE(waitingRan);
    CloseHandle(release);
}

// Missing, a folder and a found file each give their own look. A found file's stamp also carries
// size and last write time, and equality of whole stamps is what tells a change.
TEST(CheckFileStampsSeam, AStampSaysWhatIsThereAndFollowsEveryRewrite) {
    e2e::TempFolder folder;
    win32::Win32FileStamps stamps;
    const std::wstring file = folder.Path() + L"\\MASTER.SCP";
    EXPECT_EQ(stamps.Stamp(FromWide(file)).look, FileLook::Missing);
    EXPECT_EQ(stamps.Stamp(FromWide(folder.Path() + L"\\no folder\\MASTER.SCP")).look, FileLook::Missing);
    EXPECT_EQ(stamps.Stamp(u"").look, FileLook::Missing);
    EXPECT_EQ(stamps.Stamp(FromWide(folder.Path())).look, FileLook::Unreadable) << "a folder";

    WriteWhole(file, "DL1ABC\r\n");
    const platform::FileStamp first = stamps.Stamp(FromWide(file));
    EXPECT_EQ(first.look, FileLook::Found);
    // Six letters and digits plus CR and LF make 8 bytes; the line added below brings 5 + 2 more,
    // hence 15.
    EXPECT_EQ(first.size, 8u);
    EXPECT_EQ(stamps.Stamp(FromWide(file)), first) << "nothing changed";
    WriteWhole(file, "DL1ABC\r\nQQ9QQ\r\n");
    EXPECT_EQ(stamps.Stamp(FromWide(file)).size, 15u);

    // The same size again, written later: only the time tells.
    const platform::FileStamp before = stamps.Stamp(FromWide(file));
    // Two letters differ and the length stays 15 bytes, so the size cannot give the change away.
    WriteWhole(file, "DL1ABD\r\nQQ9QR\r\n");
    // The right to write attributes is enough to set a file's times, and OPEN_EXISTING leaves the
    // content alone.
    HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    FILETIME later{};
    // The time is moved by hand because two writes in quick succession may get the same time from
    // the file system. FILETIME counts in steps of 100 ns and is stored as two 32-bit halves, so
    // the sum is split again below.
    const ULONGLONG when = before.lastWrite + 10'000'000;  // a second on
    later.dwLowDateTime = static_cast<DWORD>(when);
    later.dwHighDateTime = static_cast<DWORD>(when >> 32);
    // The null pointers leave the creation and access times as they are.
    SetFileTime(handle, nullptr, nullptr, &later);
    CloseHandle(handle);
    const platform::FileStamp after = stamps.Stamp(FromWide(file));
    EXPECT_EQ(after.size, before.size);
    EXPECT_NE(after, before);
}

// Nothing here waits on a timer: the test's own Tick calls drive the loader from first read to
// rewrite to deletion.
TEST(CheckLoaderSeam, ACheckFileChangedOnTheDiskIsReadAnew) {
    e2e::TempFolder folder;
    const std::wstring file = folder.Path() + L"\\MASTER.SCP";
    WriteWhole(file, "# MASTER.SCP\r\nDL1ABC\r\nQQ9QQ\r\n");
    win32::Win32FileStamps stamps;
    win32::Win32FileStore files;
    win32::Win32Worker worker;
    check::CheckLoader loader{worker, stamps, files};
    loader.Watch(FromWide(file));
    std::optional<check::CheckFileLoad> load;
    // Ticks until a load with the wanted number of calls arrives. A tick may bring nothing, and
    // calls is looked into only once the state is Loaded.
    auto toldCalls = [&](std::size_t calls) {
        return e2e::WaitUntil([&] {
            load = loader.Tick();
            return load && load->state == check::CheckFileState::Loaded && load->calls->Size() == calls;
        });
    };
    // Two, not three: the line starting with # is no call.
    ASSERT_TRUE(toldCalls(2));
    // The rewrite is also shorter, 17 bytes after 29, so its stamp differs even if both writes get
    // the same time. Its lines end in LF alone, and the three calls must still be told apart.
    WriteWhole(file, "DL1ABC\nQQ9QQ\nK1A\n");
    ASSERT_TRUE(toldCalls(3)) << "the rewrite was not noticed";
    DeleteFileW(file.c_str());
    ASSERT_TRUE(e2e::WaitUntil([&] {
        load = loader.Tick();
        return load && load->state == check::CheckFileState::Missing;
    }));
}

}  // namespace
}  // namespace corvane
