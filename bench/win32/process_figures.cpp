// What a Wine process holds, seen from another Windows program of the same Wine prefix: its resident
// memory from Linux's /proc (read through Wine's Z: drive, which maps /) and the handles it has open
// in the wineserver's handle table.
#include "process_figures.h"

#include <winternl.h>

#include <cstdlib>
#include <cwctype>
#include <sstream>
#include <string_view>
#include <vector>

namespace bench {

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

std::string ReadAll(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(file);
    return text;
}

namespace {

constexpr wchar_t kProc[] = L"Z:\\proc\\";
// Linux's USER_HZ, which /proc's times count in, on every architecture Wine runs on here.
constexpr double kClockTicksPerSecond = 100;

// Several prefixes may run on one machine, each with the same Windows paths: the environment tells.
bool InThisPrefix(const std::wstring& pid) {
    wchar_t prefix[MAX_PATH] = L"";
    if (!GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH)) return true;
    const std::string environment = ReadAll(kProc + pid + L"\\environ");
    const std::string wanted = "WINEPREFIX=" + Narrow(prefix);
    for (std::size_t at = 0; at < environment.size();) {
        const std::size_t end = environment.find('\0', at);
        if (environment.compare(at, end == std::string::npos ? std::string::npos : end - at, wanted) == 0) return true;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return false;
}

// The Linux pid of the first process of this prefix whose program (its command line up to the
// first NUL) `matches`, or 0.
template <typename Matches>
unsigned long FirstProcess(const Matches& matches) {
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((std::wstring(kProc) + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return 0;
    unsigned long found = 0;
    do {
        const std::wstring name = entry.cFileName;
        if (name.empty() || !std::iswdigit(name[0])) continue;
        std::string commandLine = ReadAll(kProc + name + L"\\cmdline");
        commandLine = commandLine.substr(0, commandLine.find('\0'));
        if (matches(commandLine) && InThisPrefix(name)) found = std::wcstoul(name.c_str(), nullptr, 10);
    } while (!found && FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

std::size_t StatusKb(const std::string& status, std::string_view key) {
    const std::size_t at = status.find(key);
    return at == std::string::npos ? 0 : std::strtoull(status.c_str() + at + key.size(), nullptr, 10);
}

// The layout of NtQuerySystemInformation's extended handle table (class 64).
struct HandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG access;
    USHORT backTraceIndex;
    USHORT typeIndex;
    ULONG attributes;
    ULONG reserved;
};
struct HandleTable {
    ULONG_PTR count;
    ULONG_PTR reserved;
    HandleEntry entries[1];
};
constexpr ULONG kExtendedHandleInformation = 64;
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

}  // namespace

unsigned long UnixPidOf(const std::wstring& exePath) {
    const std::string wanted = Narrow(exePath);
    return FirstProcess([&wanted](const std::string& commandLine) {
        return commandLine.size() >= wanted.size() && _strnicmp(commandLine.c_str(), wanted.c_str(), wanted.size()) == 0;
    });
}

unsigned long WineserverPid() {
    return FirstProcess([](const std::string& commandLine) {
        return commandLine.substr(commandLine.find_last_of('/') + 1).rfind("wineserver", 0) == 0;
    });
}

double CpuSeconds(unsigned long unixPid) {
    const std::string stat = ReadAll(kProc + std::to_wstring(unixPid) + L"\\stat");
    // The command name, in brackets, may hold spaces: fields are counted after it, from the state
    // (the 3rd); utime and stime are the 14th and 15th.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::strtoull(field.c_str(), nullptr, 10);
    }
    return static_cast<double>(ticks) / kClockTicksPerSecond;
}

Resident ResidentOf(unsigned long unixPid) {
    const std::string status = ReadAll(kProc + std::to_wstring(unixPid) + L"\\status");
    return {StatusKb(status, "VmRSS:"), StatusKb(status, "RssAnon:")};
}

long OpenHandles(DWORD windowsPid) {
    using Query = NTSTATUS(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    const auto query =
        reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (!query) return -1;
    std::vector<unsigned char> buffer(1 << 20);
    NTSTATUS status = 0;
    ULONG needed = 0;
    while ((status = query(kExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed)) ==
           kInfoLengthMismatch) {
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) return -1;
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    long count = 0;
    for (ULONG_PTR i = 0; i < table->count; ++i) {
        if (table->entries[i].processId == windowsPid) ++count;
    }
    return count;
}

}  // namespace bench
