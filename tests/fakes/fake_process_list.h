// A process list set by the test; it counts the snapshots taken.
#pragma once

#include <optional>
#include <vector>

#include "platform/process_list.h"

namespace corvane::fakes {

class FakeProcessList : public platform::ProcessList {
public:
    std::optional<std::vector<platform::ProcessEntry>> Snapshot() override {
        ++snapshots;
        return processes;
    }

    std::optional<std::vector<platform::ProcessEntry>> processes = std::vector<platform::ProcessEntry>{};  // nothing: unreadable
    int snapshots = 0;
};

}  // namespace corvane::fakes
