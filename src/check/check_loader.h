// The check file read off the GUI thread, and read again whenever it changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "check/call_index.h"
#include "check/check_status.h"
#include "platform/file_stamps.h"
#include "platform/file_store.h"
#include "platform/worker.h"

namespace corvane::check {

struct CheckFileLoad {
    CheckFileState state = CheckFileState::None;
    std::shared_ptr<const CallIndex> calls;  // Loaded only
    bool cut = false;                        // Loaded only: the file held more calls than were taken
};

// Each look runs on the worker: the file's stamp, and only when the stamp differs from the last
// look's (or the last read failed, a lock that may have gone) a read, the parse and the index. The
// GUI thread only posts looks and takes what they found, so a keystroke never waits on the disk.
// The worker is the check's own: only this delivers what its jobs hand back. It must be ended before
// the stamps and the files its jobs use go.
class CheckLoader {
public:
    CheckLoader(platform::Worker& worker, platform::FileStamps& stamps, platform::FileStore& files)
        : worker_(worker), stamps_(stamps), files_(files) {}

    // From now on this path (empty: none, and nothing is read). Its first look is posted at once;
    // whatever a look at the path before finds is dropped.
    void Watch(std::u16string path);
    // On the GUI thread, from the logger watch's 500 ms tick: what the last look found, when it
    // differs from what was told before (a new state, or the file read anew); then the next look,
    // unless one is under way. A change of the file is so told within two ticks of it.
    std::optional<CheckFileLoad> Tick();

private:
    struct Look {
        platform::FileStamp stamp;
        std::optional<CheckFileLoad> load;  // none: the file is as it was
    };
    static Look LookAt(platform::FileStamps& stamps, platform::FileStore& files, const std::u16string& path,
                       platform::FileStamp before, bool readAgain);
    void PostLook();
    void Found(const Look& look);

    platform::Worker& worker_;
    platform::FileStamps& stamps_;
    platform::FileStore& files_;
    std::u16string path_;
    // Counts the paths watched, so that a look at an earlier one is known when it comes back.
    std::uint64_t watch_ = 0;
    bool looking_ = false;
    platform::FileStamp stamp_;
    CheckFileState state_ = CheckFileState::None;
    std::optional<CheckFileLoad> found_;
};

}  // namespace corvane::check
