// Corvane's own small files through CreateFileW, flushed to the disk; a sharing violation is a lock.
#include "platform/win32/win32_file_store.h"

#include <windows.h>

#include <algorithm>

namespace corvane::win32 {

namespace {

using platform::FileResult;

// The file was opened by another program that shares it with no writer (a spreadsheet).
FileResult Failure(DWORD error) {
    // A sharing violation turns up when the file is opened, a lock violation when a range locked
    // by another program is read or written; both may pass, unlike what ends as Refused.
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? FileResult::Locked : FileResult::Refused;
}

// Owns one handle for the length of a call, so every early return in the store's methods closes
// it.
class File {
public:
    File(std::u16string_view path, DWORD access, DWORD share, DWORD disposition)
        : handle_(CreateFileW(std::wstring(path.begin(), path.end()).c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr)),
          error_(handle_ == INVALID_HANDLE_VALUE ? GetLastError() : 0) {}
    ~File() {
        if (Open()) CloseHandle(handle_);
    }
    // A copy would close the same handle twice.
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }
    DWORD OpenError() const { return error_; }
    HANDLE Handle() const { return handle_; }

private:
    // Must stay declared before error_, whose initializer tests it and takes GetLastError before
    // another call can overwrite it.
    HANDLE handle_;
    DWORD error_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // At most 1 MiB a call, which also keeps the size within a DWORD: 2,500,000 bytes go out
        // as 1,048,576, 1,048,576 and 402,848.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        // A write that takes nothing counts as failed, or the loop would never end.
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

FileResult WrittenAndFlushed(HANDLE file, std::string_view bytes) {
    if (WriteAll(file, bytes) && FlushFileBuffers(file)) return FileResult::Done;
    return Failure(GetLastError());
}

// What ends the file now: 0 for an empty one.
char LastByte(HANDLE file, LONGLONG size) {
    char last = 0;
    DWORD read = 0;
    LARGE_INTEGER at{};
    at.QuadPart = size - 1;
    if (size > 0 && SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) ReadFile(file, &last, 1, &read, nullptr);
    // A byte that could not be read counts as a line feed, so Append then adds no break.
    return read == 1 ? last : '\n';
}

}  // namespace

FileResult Win32FileStore::WriteWhole(std::u16string_view path, std::string_view bytes) {
    // Share mode 0 keeps others out during the write, and fails as Locked while another program
    // has the file open.
    const File file(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!file.Open()) return Failure(file.OpenError());
    return WrittenAndFlushed(file.Handle(), bytes);
}

std::optional<std::string> Win32FileStore::Read(std::u16string_view path, std::size_t maxBytes) {
    const File file(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file.Open() || !GetFileSizeEx(file.Handle(), &size)) return std::nullopt;
    // Checked before the buffer is allocated; a file of exactly maxBytes is still read.
    if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > maxBytes) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        // A file that shrank since its size was taken ends early and gives nothing rather than a
        // part.
        if (!ReadFile(file.Handle(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr) ||
            read == 0) {
            return std::nullopt;
        }
        done += read;
    }
    return bytes;
}

FileResult Win32FileStore::Append(std::u16string_view path, std::string_view headerWhenEmpty, std::string_view bytes) {
    // Readers may look on; another writer may not cut in between our lines.
    const File file(path, GENERIC_READ | FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS);
    if (!file.Open()) return Failure(file.OpenError());
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Handle(), &size)) return Failure(GetLastError());
    std::string out;
    if (size.QuadPart == 0) out = headerWhenEmpty;
    else if (LastByte(file.Handle(), size.QuadPart) != '\n') out = "\r\n";
    // With "a\r\nb" on disk and "c\r\n" to add, out is "\r\nc\r\n", so the cut line b stays apart
    // from the new one.
    out += bytes;
    const LARGE_INTEGER end{};
    if (!SetFilePointerEx(file.Handle(), end, nullptr, FILE_END)) return Failure(GetLastError());
    return WrittenAndFlushed(file.Handle(), out);
}

}  // namespace corvane::win32
