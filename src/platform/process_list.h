// The running processes of the machine, as one snapshot of executable names and identifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane::platform {

struct ProcessEntry {
    std::u16string exeFile;  // the executable's file name without its folder, as the system lists it
    std::uint32_t id = 0;
};

// A do-nothing base: with no process list to read, nothing runs.
class ProcessList {
public:
    virtual ~ProcessList() = default;
    // A fresh snapshot in the system's order, released before this returns (it is taken twice a
    // second for hours). Nothing when no snapshot could be taken; a walk that ends on an error
    // gives the entries read before it.
    virtual std::optional<std::vector<ProcessEntry>> Snapshot() { return std::nullopt; }
};

}  // namespace corvane::platform
