// Corvane's own files and the background job through the real calls: a whole write, append with its header
// and its cut-line rule, a file another program holds is locked, and only the newest waiting job runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/win32_background_job.h"
#include "platform/win32/win32_file_store.h"

namespace corvane {
namespace {

using platform::FileResult;

// The store tests each run in a folder of their own under the temp path, which TearDown clears;
// they reach files through Path, write through the real store and read the bytes back to check
// them. The job tests use no fixture: events tell them when the job's thread has begun, and they
// look at what it wrote only after Finish returns.
class FileStoreSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH]{};
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps two test programs running at once apart.
        folder_ = std::wstring(temp) + L"corvane-files-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                  std::to_wstring(GetTickCount64());
        CreateDirectoryW(folder_.c_str(), nullptr);
    }
    void TearDown() override {
        // Files go first because RemoveDirectoryW takes only an empty folder. A recorded name that
        // was never created just makes DeleteFileW fail, which is ignored.
        for (const auto& name : made_) DeleteFileW((folder_ + L"\\" + name).c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    // Creates nothing: it records the name for TearDown and returns the full path, so a test can
    // also ask for a file that isn't there.
    std::u16string Path(const std::wstring& name) {
        made_.push_back(name);
        const std::wstring path = folder_ + L"\\" + name;
        return std::u16string(path.begin(), path.end());
    }
    static std::wstring Wide(const std::u16string& path) { return std::wstring(path.begin(), path.end()); }

    win32::Win32FileStore files;

private:
    std::wstring folder_;
    std::vector<std::wstring> made_;
};

TEST_F(FileStoreSeamTest, AFileWrittenWholeHoldsOnlyTheNewBytes) {
    const std::u16string state = Path(L"state");
    ASSERT_EQ(files.WriteWhole(state, "old state"), FileResult::Done);
    // Shorter than the first text on purpose: overwriting in place without cutting the file would
    // leave "new state".
    ASSERT_EQ(files.WriteWhole(state, "new"), FileResult::Done);
    EXPECT_EQ(files.Read(state, 100), std::optional<std::string>("new"));
    EXPECT_EQ(files.Read(state, 2), std::nullopt);  // larger than asked for
    EXPECT_EQ(files.Read(Path(L"absent"), 100), std::nullopt);
}

struct AppendCase {
    const char* name;
    const char* before;  // null: no file
    const char* after;
};

TEST_F(FileStoreSeamTest, AnAppendStartsANewFileWithTheHeaderAndACutLineWithALineBreak) {
    // The header goes only into an absent or empty file. "H\r\nfir" lacks a final line break, so
    // one is added before "line".
    const std::vector<AppendCase> cases = {
        {"absent", nullptr, "H\r\nline\r\n"},
        {"empty", "", "H\r\nline\r\n"},
        {"whole lines", "H\r\nfirst\r\n", "H\r\nfirst\r\nline\r\n"},
        {"a line cut off", "H\r\nfir", "H\r\nfir\r\nline\r\n"},
    };
    for (const auto& c : cases) {
        // The element's offset in the vector gives journal-0 to journal-3, so no case sees
        // another's file; `c` must stay a reference for this.
        const std::u16string journal = Path(std::wstring(L"journal-") + std::to_wstring(&c - cases.data()));
        // Null skips the write, while "" creates an empty file.
        if (c.before) ASSERT_EQ(files.WriteWhole(journal, c.before), FileResult::Done);
        EXPECT_EQ(files.Append(journal, "H\r\n", "line\r\n"), FileResult::Done) << c.name;
        EXPECT_EQ(files.Read(journal, 1000), std::optional<std::string>(c.after)) << c.name;
    }
}

TEST_F(FileStoreSeamTest, AFileASpreadsheetHoldsOpenIsLockedUntilItLetsGo) {
    const std::u16string journal = Path(L"journal.csv");
    ASSERT_EQ(files.Append(journal, "H\r\n", "one\r\n"), FileResult::Done);
    // As a spreadsheet opens it: reading and writing, sharing only reading.
    HANDLE held = CreateFileW(Wide(journal).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Held without write sharing, the file must give Locked, not the Refused of a missing folder.
    EXPECT_EQ(files.Append(journal, "H\r\n", "two\r\n"), FileResult::Locked);
    EXPECT_EQ(files.WriteWhole(journal, "x"), FileResult::Locked);
    CloseHandle(held);
    EXPECT_EQ(files.Append(journal, "H\r\n", "two\r\n"), FileResult::Done);
    // A single "two" and no "x" show that the locked calls left nothing behind.
    EXPECT_EQ(files.Read(journal, 1000), std::optional<std::string>("H\r\none\r\ntwo\r\n"));
}

TEST_F(FileStoreSeamTest, AFolderThatIsNotThereRefuses) {
    // "gone" is never created, so the path's parent folder is missing.
    const std::u16string lost = Path(L"gone") + u"\\state";
    EXPECT_EQ(files.WriteWhole(lost, "x"), FileResult::Refused);
    EXPECT_EQ(files.Append(lost, "H\r\n", "x"), FileResult::Refused);
    EXPECT_EQ(files.Read(lost, 100), std::nullopt);
}

TEST(BackgroundJobSeamTest, OnlyTheNewestJobWaitingRunsAndFinishWaitsForIt) {
    win32::Win32BackgroundJob background;
    HANDLE started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<int> ran;  // written by the job's thread, read after Finish
    background.Post([&] {
        SetEvent(started);
        WaitForSingleObject(release, 10000);
        ran.push_back(1);
        return FileResult::Done;
    });
    // Job 1 must be running before the others are posted; still waiting, it could be replaced by
    // job 2.
    ASSERT_EQ(WaitForSingleObject(started, 10000), WAIT_OBJECT_0);
    for (int job = 2; job <= 4; ++job) {
        // `job` is captured by value because the loop changes it before the job runs.
        background.Post([&ran, job] {
            ran.push_back(job);
            return job == 4 ? FileResult::Locked : FileResult::Done;
        });
    }
    // Released only now, so jobs 2 and 3 are each displaced while job 1 blocks the thread, leaving
    // 4.
    SetEvent(release);
    background.Finish();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    // Only job 4 returns Locked, so this result can't come from job 1.
    EXPECT_EQ(background.LastResult(), FileResult::Locked);
    CloseHandle(started);
    CloseHandle(release);
}

TEST(BackgroundJobSeamTest, FinishWaitsForAJobThatIsStillRunning) {
    win32::Win32BackgroundJob background;
    HANDLE started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool done = false;  // written by the job's thread, read after Finish
    background.Post([&] {
        SetEvent(started);
        Sleep(300);  // a slow disk's flush
        done = true;
        return FileResult::Done;
    });
    ASSERT_EQ(WaitForSingleObject(started, 10000), WAIT_OBJECT_0);
    background.Finish();
    EXPECT_TRUE(done);
    CloseHandle(started);
}

}  // namespace
}  // namespace corvane
