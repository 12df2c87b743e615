// The process seam over the tool-help snapshot functions.
#include "platform/win32/win32_process_list.h"

#include <windows.h>
#include <tlhelp32.h>

#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

class SnapshotHandle {
public:
    SnapshotHandle() : handle_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {}
    ~SnapshotHandle() {
        if (Valid()) CloseHandle(handle_);
    }
    SnapshotHandle(const SnapshotHandle&) = delete;
    SnapshotHandle& operator=(const SnapshotHandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

std::optional<std::vector<platform::ProcessEntry>> Win32ProcessList::Snapshot() {
    const SnapshotHandle snapshot;
    if (!snapshot.Valid()) return std::nullopt;
    std::vector<platform::ProcessEntry> entries;
    PROCESSENTRY32W entry{};
    // The record's size for this build (568 bytes in 64-bit code, 556 in 32-bit): the functions
    // refuse any other.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        const std::size_t length = wcsnlen(entry.szExeFile, MAX_PATH);
        entries.push_back({FromWide(std::wstring_view(entry.szExeFile, length)), entry.th32ProcessID});
    }
    return entries;
}

}  // namespace corvane::win32
