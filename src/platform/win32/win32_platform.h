// Every Win32 implementation of the platform seam, owned together for the life of the process.
#pragma once

#include "platform/win32/win32_process_list.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_tcp_link.h"
#include "platform/win32/win32_window_system.h"

namespace corvane::win32 {

struct Win32Platform {
    Win32WindowSystem windows;
    Win32Profile profile;
    Win32ModulePath module;
    Win32Shell shell;
    Win32MessageBoxes boxes;
    Win32ProcessList processes;
    Win32TcpLink tcp;
};

}  // namespace corvane::win32
