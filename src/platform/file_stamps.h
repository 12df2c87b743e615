// What a file looks like from outside (its size and last write), to notice a change without reading it.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::platform {

enum class FileLook {
    Found,
    Missing,     // no such file, or no such folder on its path
    Unreadable,  // a folder, no rights, a drive that is not ready
};

struct FileStamp {
    FileLook look = FileLook::Missing;
    std::uint64_t size = 0;       // Found only
    std::uint64_t lastWrite = 0;  // Found only: the system's own time of the last write
    bool operator==(const FileStamp&) const = default;
};

// Holds nothing between calls, so any thread may use it.
class FileStamps {
public:
    virtual ~FileStamps() = default;
    virtual FileStamp Stamp(std::u16string_view path) = 0;
};

}  // namespace corvane::platform
