// Corvane's own small files through CreateFileW, flushed to the disk; a sharing violation is a lock.
#pragma once

#include "platform/file_store.h"

namespace corvane::win32 {

// Holds nothing between calls, so the background job's thread may use it too.
class Win32FileStore : public platform::FileStore {
public:
    platform::FileResult WriteWhole(std::u16string_view path, std::string_view bytes) override;
    std::optional<std::string> Read(std::u16string_view path, std::size_t maxBytes) override;
    platform::FileResult Append(std::u16string_view path, std::string_view headerWhenEmpty,
                                std::string_view bytes) override;
};

}  // namespace corvane::win32
