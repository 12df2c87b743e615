// A file's stamp through GetFileAttributesExW: its size and last write, without opening it.
#include "platform/win32/win32_file_stamps.h"

#include <windows.h>

#include <string>

namespace corvane::win32 {

namespace {

using platform::FileLook;

// The errors that say no file is there; any other one (no rights, a drive not ready) keeps it from being read.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_BAD_NETPATH || error == ERROR_BAD_NET_NAME || error == ERROR_INVALID_DRIVE;
}

std::uint64_t Joined(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

}  // namespace

platform::FileStamp Win32FileStamps::Stamp(std::u16string_view path) {
    if (path.empty()) return {};
    const std::wstring wide(path.begin(), path.end());
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
        return {IsMissing(GetLastError()) ? FileLook::Missing : FileLook::Unreadable};
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileLook::Unreadable};
    return {FileLook::Found, Joined(data.nFileSizeHigh, data.nFileSizeLow),
            Joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

}  // namespace corvane::win32
