// The check file's loader: read off the GUI thread, handed over on the tick, read again only when it
// changed (or its last read failed), and each state of the file told once.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>

#include "check/check_file.h"
#include "check/check_loader.h"
#include "fakes/fake_file_stamps.h"
#include "fakes/fake_file_store.h"
#include "fakes/fake_worker.h"

namespace corvane::check {
namespace {

using platform::FileLook;

// An in-memory file store that counts its reads and can be made to fail them with an exception.
class CountedFiles : public fakes::FakeFileStore {
public:
    std::optional<std::string> Read(std::u16string_view path, std::size_t maxBytes) override {
        // Counted before the throw, so a failed read counts too; the retry test depends on that.
        ++reads;
        if (throwOnRead) throw std::bad_alloc();
        return FakeFileStore::Read(path, maxBytes);
    }
    int reads = 0;
    bool throwOnRead = false;
};

constexpr std::u16string_view kPath = u"C:\\Radio\\MASTER.SCP";

// A loader over a disk, its stamps and a worker, all in memory.
struct LoaderOverFakes {
    // The order of the members matters: the stamps are built over the files, and the loader over
    // the other three, so it is constructed last and destroyed first.
    CountedFiles files;
    fakes::FakeFileStamps stamps{files};
    fakes::FakeWorker worker;
    CheckLoader loader{worker, stamps, files};
};

class CheckLoaderTest : public ::testing::Test, protected LoaderOverFakes {
protected:
    // The stamps are passed along with the files so that a rewrite shows in the stamp even when
    // the length stays the same.
    void Write(const std::string& bytes, std::u16string_view path = kPath) { fakes::Write(files, stamps, path, bytes); }
    // The state told on the next tick, if any.
    std::optional<CheckFileState> Told() {
        // Each call runs one tick, so a bare Told() in a test simply lets a tick pass. A tick
        // hands over what an earlier look brought and then posts its own look, which is why a
        // change is told one tick after it is found.
        const std::optional<CheckFileLoad> load = loader.Tick();
        if (!load) return std::nullopt;
        if (load->state == CheckFileState::Loaded) {
            // Only a Loaded result carries calls; in the other states the pointer is null.
            calls = load->calls->Size();
            cut = load->cut;
        }
        return load->state;
    }

    // Both keep the values of the last Loaded result; a tick that tells nothing, or another state,
    // leaves them alone.
    std::size_t calls = 0;
    bool cut = false;
};

TEST_F(CheckLoaderTest, TheFileIsReadOnTheWorkerAndHandedOverOnTheTick) {
    Write("# MASTER.SCP\nDL1ABC\nQQ9QQ\n");
    // While holding, the worker keeps its jobs until RunJobs, which lets the test see the time
    // between posting and reading.
    worker.holding = true;
    loader.Watch(std::u16string(kPath));
    EXPECT_EQ(worker.posted, 1) << "the first look goes at once";
    EXPECT_EQ(files.reads, 0) << "nothing is read on the GUI thread";
    EXPECT_EQ(Told(), std::nullopt) << "not read yet";
    worker.RunJobs();
    EXPECT_EQ(Told(), CheckFileState::Loaded);
    EXPECT_EQ(calls, 2u);
    EXPECT_FALSE(cut);
}

TEST_F(CheckLoaderTest, AFileIsReadAgainOnlyWhenItChanges) {
    Write("DL1ABC\n");
    loader.Watch(std::u16string(kPath));
    ASSERT_EQ(Told(), CheckFileState::Loaded);
    for (int tick = 0; tick < 5; ++tick) EXPECT_EQ(Told(), std::nullopt);
    EXPECT_EQ(files.reads, 1);
    // One look from Watch, one from the tick that told Loaded and five from the loop make 7, with
    // a single read among them.
    EXPECT_EQ(stamps.stamped, 7) << "the first look, then one a tick";
    Write("DL1ABC\nQQ9QQ\nK1A\n");
    EXPECT_EQ(Told(), std::nullopt) << "the look of this tick finds it; the next tick tells";
    EXPECT_EQ(Told(), CheckFileState::Loaded);
    EXPECT_EQ(calls, 3u);
    EXPECT_EQ(files.reads, 2);
}

// A list edited in place often keeps its length (a call corrected letter for letter): only the write
// time tells.
TEST_F(CheckLoaderTest, ARewriteOfTheSameSizeIsReadAgain) {
    Write("DL1ABC\n");
    loader.Watch(std::u16string(kPath));
    ASSERT_EQ(Told(), CheckFileState::Loaded);
    Write("DL1ABD\n");
    Told();
    EXPECT_EQ(Told(), CheckFileState::Loaded);
    EXPECT_EQ(files.reads, 2);
}

TEST_F(CheckLoaderTest, EachStateIsToldOnceAndAFileThatComesBackIsRead) {
    loader.Watch(std::u16string(kPath));
    EXPECT_EQ(Told(), CheckFileState::Missing);
    EXPECT_EQ(Told(), std::nullopt);
    EXPECT_EQ(Told(), std::nullopt);
    Write("DL1ABC\n");
    Told();
    EXPECT_EQ(Told(), CheckFileState::Loaded);
    // Told once means once per change: Missing was told at the start and is told again after the
    // file was loaded in between.
    files.disk.clear();
    Told();
    EXPECT_EQ(Told(), CheckFileState::Missing);
    EXPECT_EQ(Told(), std::nullopt);
}

TEST_F(CheckLoaderTest, WhatKeepsAFileFromBeingRead) {
    struct Case {
        const char* what;
        platform::FileStamp stamp;
        CheckFileState told;
        // Counted after two looks, the one from Watch and the one from the tick: 0 where the stamp
        // alone decides, 2 where both looks tried to read.
        int reads;
    };
    const Case cases[] = {
        {"a folder or no rights", {FileLook::Unreadable}, CheckFileState::Unreadable, 0},
        {"too large, and not read", {FileLook::Found, kMostCheckFileBytes + 1, 7}, CheckFileState::TooLarge, 0},
        {"gone between its stamp and its read, and tried again", {FileLook::Found, 100, 7}, CheckFileState::Unreadable, 2},
    };
    for (const Case& c : cases) {
        // Fresh fakes for each row, so neither the read count nor the state already told carries
        // over.
        LoaderOverFakes row;
        row.stamps.fixedStamps[std::u16string(kPath)] = c.stamp;
        row.loader.Watch(std::u16string(kPath));
        const std::optional<CheckFileLoad> load = row.loader.Tick();
        ASSERT_TRUE(load) << c.what;
        EXPECT_EQ(load->state, c.told) << c.what;
        EXPECT_FALSE(load->calls) << c.what;
        EXPECT_EQ(row.files.reads, c.reads) << c.what;
    }
    // The largest file that is read.
    Write(std::string(kMostCheckFileBytes - 6, '\n') + "DL1AB\n");
    // The six bytes of the call line bring the file to exactly kMostCheckFileBytes, one less than
    // the row that is too large; the rest are blank lines, so one call is found.
    loader.Watch(std::u16string(kPath));
    EXPECT_EQ(Told(), CheckFileState::Loaded);
    EXPECT_EQ(calls, 1u);
}

TEST_F(CheckLoaderTest, AFailedReadIsTriedAgainEveryTickUntilItWorks) {
    Write("DL1ABC\n");
    files.throwOnRead = true;
    loader.Watch(std::u16string(kPath));
    EXPECT_EQ(Told(), CheckFileState::Unreadable) << "out of memory reads as unreadable";
    EXPECT_EQ(files.reads, 2) << "the same stamp, read again by the tick's look";
    files.throwOnRead = false;
    // This tick hands over the second failed read, then its own look reads the file successfully;
    // the tick after tells it.
    EXPECT_EQ(Told(), std::nullopt) << "unreadable again is not told again";
    EXPECT_EQ(Told(), CheckFileState::Loaded);
}

TEST_F(CheckLoaderTest, ALookUnderWayIsNotJoinedByAnotherAndOneAtAPathLeftIsDropped) {
    Write("DL1ABC\n");
    Write("QQ9QQ\nK1A\n", u"D:\\other.scp");
    worker.holding = true;
    loader.Watch(std::u16string(kPath));
    loader.Tick();
    loader.Tick();
    EXPECT_EQ(worker.posted, 1) << "a slow look is not piled on";
    loader.Watch(u"D:\\other.scp");
    worker.RunJobs();
    EXPECT_EQ(Told(), CheckFileState::Loaded);
    // The first file holds one call and the second two, so the count shows whose result arrived.
    EXPECT_EQ(calls, 2u) << "the look at the first path was dropped";
}

TEST_F(CheckLoaderTest, NoPathReadsNothing) {
    Write("DL1ABC\n");
    loader.Watch(u"");
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(Told(), std::nullopt);
    loader.Watch(std::u16string(kPath));
    loader.Watch(u"");
    worker.RunJobs();
    EXPECT_EQ(Told(), std::nullopt) << "the look posted before was dropped";
    EXPECT_EQ(worker.posted, 1);
    // The one stamp belongs to the look at kPath; neither the empty path nor the four ticks added
    // another.
    EXPECT_EQ(stamps.stamped, 1);
}

}  // namespace
}  // namespace corvane::check
