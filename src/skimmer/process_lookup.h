// Whether a program runs, found by its executable file name.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/process_list.h"

namespace corvane::skimmer {

// The identifier of the first listed process whose file name equals `exename` code unit by code
// unit (no case folding, no folder removal); 0 when none does or the list cannot be read.
std::uintptr_t GetProcessByEXE(platform::ProcessList& processes, std::u16string_view exename);

}  // namespace corvane::skimmer
