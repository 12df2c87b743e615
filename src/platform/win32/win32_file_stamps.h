// A file's stamp through GetFileAttributesExW: its size and last write, without opening it.
#pragma once

#include "platform/file_stamps.h"

namespace corvane::win32 {

class Win32FileStamps : public platform::FileStamps {
public:
    platform::FileStamp Stamp(std::u16string_view path) override;
};

}  // namespace corvane::win32
