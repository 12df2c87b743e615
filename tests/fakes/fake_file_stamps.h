// The stamps of the files of a disk in memory: a file's size, and a write time each Write moves on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fakes/fake_file_store.h"
#include "platform/file_stamps.h"

namespace corvane::fakes {

class FakeFileStamps : public platform::FileStamps {
public:
    explicit FakeFileStamps(const FakeFileStore& files) : files_(files) {}

    platform::FileStamp Stamp(std::u16string_view path) override {
        ++stamped;
        if (const auto fixed = fixedStamps.find(path); fixed != fixedStamps.end()) return fixed->second;
        const auto bytes = files_.Bytes(path);
        if (!bytes) return {};
        const auto written = writeTimes.find(path);
        return {platform::FileLook::Found, bytes->size(), written == writeTimes.end() ? 0 : written->second};
    }

    // Stamps that do not follow the disk: a folder, a file without rights, one that goes before it is read.
    std::map<std::u16string, platform::FileStamp, std::less<>> fixedStamps;
    std::map<std::u16string, std::uint64_t, std::less<>> writeTimes;
    int stamped = 0;

private:
    const FakeFileStore& files_;
};

// Another program writes the file whole: its bytes on the disk and its write time moved on, as on a
// real disk, where a write that kept the time would go unseen.
inline void Write(FakeFileStore& files, FakeFileStamps& stamps, std::u16string_view path, std::string_view bytes) {
    files.disk[std::u16string(path)] = bytes;
    ++stamps.writeTimes[std::u16string(path)];
}

}  // namespace corvane::fakes
