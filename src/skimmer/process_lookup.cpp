// Whether a program runs, found by its executable file name.
#include "skimmer/process_lookup.h"

namespace corvane::skimmer {

std::uintptr_t GetProcessByEXE(platform::ProcessList& processes, std::u16string_view exename) {
    const auto snapshot = processes.Snapshot();
    if (!snapshot) return 0;
    for (const auto& process : *snapshot) {
        if (process.exeFile == exename) return process.id;
    }
    return 0;
}

}  // namespace corvane::skimmer
