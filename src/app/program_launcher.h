// Starting another program by its path, as "Start MRP40" and "Start CW Skimmer" do.
#pragma once

#include <string_view>

#include "platform/shell.h"

namespace corvane::app {

// True when the system started the program; false, after the "Can not find file to run:" box,
// when the file does not exist. A launch the system refuses throws AppError with its error text.
bool RunProgram(platform::Shell& shell, platform::MessageBoxes& boxes, std::u16string_view file,
                std::u16string_view parameters, std::u16string_view directory);

// The decoders are started with no parameters in their own folder.
bool RunProgramInItsFolder(platform::Shell& shell, platform::MessageBoxes& boxes, std::u16string_view file);

}  // namespace corvane::app
