// The process seam over the tool-help snapshot functions.
#pragma once

#include "platform/process_list.h"

namespace corvane::win32 {

// The snapshot is closed on every path by its owner object: the watchdog takes one twice a second
// for hours.
class Win32ProcessList : public platform::ProcessList {
public:
    std::optional<std::vector<platform::ProcessEntry>> Snapshot() override;
};

}  // namespace corvane::win32
