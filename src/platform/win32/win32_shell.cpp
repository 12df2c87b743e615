// The shell seam over shell32 and kernel32, and message boxes that behave like modal dialogs.
#include "platform/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

// A link counts when its target is no folder and can be opened, or is held open by another program.
bool LinkTargetIsFile(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool isFolder = GetFileInformationByHandle(file, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    return !isFolder;
}

}  // namespace

bool Win32Shell::FileExists(std::u16string_view path) {
    if (path.empty()) return false;
    const std::wstring wide = ToWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_SHARING_VIOLATION;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return LinkTargetIsFile(wide);
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

platform::LaunchResult Win32Shell::Open(std::u16string_view file, std::u16string_view parameters,
                                        std::u16string_view directory) {
    const std::wstring wideFile = ToWide(file), wideParameters = ToWide(parameters), wideDirectory = ToWide(directory);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_UNICODE;
    info.hwnd = nullptr;
    info.lpVerb = L"open";
    info.lpFile = wideFile.c_str();
    info.lpParameters = wideParameters.c_str();
    info.lpDirectory = wideDirectory.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info)) return {true, 0};
    return {false, GetLastError()};
}

std::u16string Win32Shell::SystemMessage(std::uint32_t code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::u16string message = length ? FromWide(std::wstring_view(buffer, length)) : std::u16string();
    if (buffer) LocalFree(buffer);
    return message;
}

namespace {

struct Disabling {
    HWND owner;
    std::vector<HWND> disabled;
};

BOOL CALLBACK DisableWindow(HWND hwnd, LPARAM param) {
    auto& disabling = *reinterpret_cast<Disabling*>(param);
    if (hwnd != disabling.owner && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        disabling.disabled.push_back(hwnd);
        EnableWindow(hwnd, FALSE);
    }
    return TRUE;
}

UINT IconFlags(platform::BoxIcon icon) {
    switch (icon) {
        case platform::BoxIcon::Warning: return MB_ICONWARNING;
        case platform::BoxIcon::Error: return MB_ICONERROR;
        case platform::BoxIcon::None: break;
    }
    return 0;
}

}  // namespace

void Win32MessageBoxes::Show(std::u16string_view text, std::u16string_view caption, platform::BoxIcon icon) {
    // Modal for the whole program. The box disables its owner itself and enables it again before it
    // closes, so the owner is activated again and gives the focus back to its field; the program's
    // other windows are disabled here.
    Disabling disabling{GetActiveWindow(), {}};
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabling));
    const std::wstring wideText = ToWide(text), wideCaption = ToWide(caption);
    MessageBoxW(disabling.owner, wideText.c_str(), wideCaption.c_str(), MB_OK | IconFlags(icon));
    for (HWND hwnd : disabling.disabled) EnableWindow(hwnd, TRUE);
}

}  // namespace corvane::win32
