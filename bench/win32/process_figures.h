// What a Wine process holds, seen from another Windows program of the same Wine prefix: its resident
// memory from Linux's /proc (read through Wine's Z: drive, which maps /) and the handles it has open
// in the wineserver's handle table.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace bench {

// ASCII as it is, anything else as '?': Windows paths as /proc shows them, and names for a report.
std::string Narrow(const std::wstring& text);

// A file whole; the files of /proc report no size, so they are read until they end. Empty when
// unreadable.
std::string ReadAll(const std::wstring& path);

// The Linux pid of this prefix's Wine process whose command line starts with `exePath` (Wine shows
// the Windows path there), or 0.
unsigned long UnixPidOf(const std::wstring& exePath);

// The pid of this prefix's wineserver, or 0.
unsigned long WineserverPid();

// User and system CPU time the process has used, all its threads, in seconds; -1 when unreadable.
double CpuSeconds(unsigned long unixPid);

// VmRSS and RssAnon of /proc/<pid>/status in kB; 0 each when unreadable.
struct Resident {
    std::size_t totalKb = 0;
    std::size_t anonymousKb = 0;
};
Resident ResidentOf(unsigned long unixPid);

// Handles the process has open, counted in the system's handle table; -1 when the system does not
// say. GetProcessHandleCount answers 0 under Wine 8, so it is not used.
long OpenHandles(DWORD windowsPid);

}  // namespace bench
