// Small files of Corvane's own beside the settings file: written whole, read, appended to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

enum class FileResult {
    Done,
    Refused,  // the folder or the file cannot be written (read-only, no rights, disk full, gone)
    Locked,   // another program holds the file open without sharing it (a spreadsheet): try later
};

class FileStore {
public:
    virtual ~FileStore() = default;
    // Creates or empties the file, writes the bytes and flushes them to the disk before returning.
    virtual FileResult WriteWhole(std::u16string_view path, std::string_view bytes) = 0;
    // The whole file; nothing when it is absent, unreadable or larger than maxBytes.
    virtual std::optional<std::string> Read(std::u16string_view path, std::size_t maxBytes) = 0;
    // Adds the bytes at the end, creating the file, flushed to the disk before returning. An empty
    // file gets the header first; a file whose last byte is no line feed (a line cut by a power loss)
    // gets "\r\n" first. The file is never read beyond its last byte.
    virtual FileResult Append(std::u16string_view path, std::string_view headerWhenEmpty, std::string_view bytes) = 0;
};

}  // namespace corvane::platform
