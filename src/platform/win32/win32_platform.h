// Every Win32 implementation of the platform seam, owned together for the life of the process.
#pragma once

#include "platform/win32/win32_background_job.h"
#include "platform/win32/win32_file_stamps.h"
#include "platform/win32/win32_file_store.h"
#include "platform/win32/win32_process_list.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_tcp_link.h"
#include "platform/win32/win32_utc_clock.h"
#include "platform/win32/win32_window_system.h"
#include "platform/win32/win32_worker.h"

namespace corvane::win32 {

struct Win32Platform {
    Win32WindowSystem windows;
    Win32Profile profile;
    Win32ModulePath module;
    Win32Shell shell;
    Win32MessageBoxes boxes;
    Win32ProcessList processes;
    Win32TcpLink tcp;
    Win32FileStore files;
    Win32UtcClock clock;
    Win32FileStamps stamps;
    // Last, so that they are ended first: their jobs use the file store (and the stamps).
    Win32BackgroundJob background;
    Win32Worker checkWorker;
};

}  // namespace corvane::win32
