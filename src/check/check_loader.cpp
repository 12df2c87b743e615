// The check file read off the GUI thread, and read again whenever it changes.
#include "check/check_loader.h"

#include <utility>

#include "check/check_file.h"

namespace corvane::check {

namespace {

// A state that comes with no calls.
CheckFileLoad Without(CheckFileState state) {
    CheckFileLoad load;
    load.state = state;
    return load;
}

}  // namespace

void CheckLoader::Watch(std::u16string path) {
    path_ = std::move(path);
    ++watch_;
    looking_ = false;
    stamp_ = {};
    found_.reset();
    state_ = path_.empty() ? CheckFileState::None : CheckFileState::Loading;
    if (!path_.empty()) PostLook();
}

std::optional<CheckFileLoad> CheckLoader::Tick() {
    worker_.Deliver();
    if (!path_.empty() && !looking_) PostLook();
    return std::exchange(found_, std::nullopt);
}

void CheckLoader::PostLook() {
    looking_ = true;
    // The job works on copies: the GUI thread may watch another path while it runs.
    worker_.Post([this, watch = watch_, &stamps = stamps_, &files = files_, path = path_, before = stamp_,
                  readAgain = state_ == CheckFileState::Unreadable]() -> platform::Worker::Done {
        Look look = LookAt(stamps, files, path, before, readAgain);
        return [this, watch, look = std::move(look)] {
            if (watch == watch_) Found(look);
        };
    });
}

CheckLoader::Look CheckLoader::LookAt(platform::FileStamps& stamps, platform::FileStore& files,
                                      const std::u16string& path, platform::FileStamp before, bool readAgain) {
    Look look;
    try {
        look.stamp = stamps.Stamp(path);
        switch (look.stamp.look) {
            case platform::FileLook::Missing:
                look.load = Without(CheckFileState::Missing);
                return look;
            case platform::FileLook::Unreadable:
                look.load = Without(CheckFileState::Unreadable);
                return look;
            case platform::FileLook::Found:
                break;
        }
        if (look.stamp == before && !readAgain) return look;
        if (look.stamp.size > kMostCheckFileBytes) {
            look.load = Without(CheckFileState::TooLarge);
            return look;
        }
        const std::optional<std::string> bytes = files.Read(path, kMostCheckFileBytes);
        if (!bytes) {
            look.load = Without(CheckFileState::Unreadable);
            return look;
        }
        CheckFileCalls parsed = ParseCheckFile(*bytes);
        look.load = CheckFileLoad{CheckFileState::Loaded, std::make_shared<const CallIndex>(parsed.calls), parsed.cut};
    } catch (...) {
        // Out of memory for the file or its index: the file is as good as unreadable.
        look.load = Without(CheckFileState::Unreadable);
    }
    return look;
}

void CheckLoader::Found(const Look& look) {
    looking_ = false;
    stamp_ = look.stamp;
    if (!look.load) return;
    // A state met again is told only when it brings the file read anew.
    if (look.load->state == state_ && look.load->state != CheckFileState::Loaded) return;
    state_ = look.load->state;
    found_ = look.load;
}

}  // namespace corvane::check
