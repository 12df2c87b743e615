// A shell that knows a few files and records launches and message boxes.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace corvane::fakes {

class FakeShell : public platform::Shell, public platform::MessageBoxes {
public:
    struct Launch {
        std::u16string file, parameters, directory;
    };
    struct Box {
        std::u16string text, caption;
        platform::BoxIcon icon;
    };

    bool FileExists(std::u16string_view path) override { return files.count(std::u16string(path)) != 0; }
    platform::LaunchResult Open(std::u16string_view file, std::u16string_view parameters,
                                std::u16string_view directory) override {
        launches.push_back({std::u16string(file), std::u16string(parameters), std::u16string(directory)});
        if (whileLaunching) whileLaunching();
        return refuseWith ? platform::LaunchResult{false, *refuseWith} : platform::LaunchResult{true, 0};
    }
    std::u16string SystemMessage(std::uint32_t) override { return systemMessage; }
    void Show(std::u16string_view text, std::u16string_view caption, platform::BoxIcon icon) override {
        boxes.push_back({std::u16string(text), std::u16string(caption), icon});
        if (!whileOpen || open_) return;
        open_ = true;
        struct Closed {
            bool& open;
            ~Closed() { open = false; }
        } closed{open_};
        whileOpen();
    }

    std::set<std::u16string> files;
    std::optional<std::uint32_t> refuseWith;
    std::u16string systemMessage;
    std::vector<Launch> launches;
    std::vector<Box> boxes;
    // What arrives while a box is open: the real box runs a modal loop in which timers and socket
    // events keep coming. A box opened meanwhile is recorded and returns at once; the events are
    // the outer box's.
    std::function<void()> whileOpen;
    std::function<void()> whileLaunching;  // what the test checks while the system starts the program

private:
    bool open_ = false;
};

}  // namespace corvane::fakes
