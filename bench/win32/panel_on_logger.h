// Corvane's entry panel on the real logger bridge and window system, its own window and message boxes
// in memory: a field change runs the panel's and the bridge's own code into the logger.
#pragma once

#include "entry/entry_panel.h"
#include "entry_in_memory.h"
#include "logger/logger_bridge.h"
#include "platform/win32/win32_window_system.h"

namespace bench {

struct PanelOnLogger {
    corvane::win32::Win32WindowSystem windows;
    corvane::logger::LoggerBridge bridge{windows};
    EntryInMemory view;
    NoMessageBoxes boxes;
    corvane::entry::EntryPanel panel{view, bridge, boxes};
};

}  // namespace bench
