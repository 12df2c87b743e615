// Starting another program by its path, as "Start MRP40" and "Start CW Skimmer" do.
#include "app/program_launcher.h"

#include "app/app_error.h"
#include "app/error_report.h"
#include "app/path_text.h"

namespace corvane::app {

// Checks that the file exists, then has the shell open it. A missing file ends in a box and false,
// a refused launch in an exception, so false never stands for a refusal.
bool RunProgram(platform::Shell& shell, platform::MessageBoxes& boxes, std::u16string_view file,
                std::u16string_view parameters, std::u16string_view directory) {
    if (!shell.FileExists(file)) {
        boxes.Show(u"Can not find file to run:\r\n" + std::u16string(file), u"Error!", platform::BoxIcon::None);
        return false;
    }
    const platform::LaunchResult result = shell.Open(file, parameters, directory);
    if (!result.started) {
        // An error code of 0 skips the system lookup and leaves the message empty.
        const std::u16string message = result.lastError ? shell.SystemMessage(result.lastError) : std::u16string();
        throw AppError(SystemErrorText(result.lastError, message));
    }
    return true;
}

bool RunProgramInItsFolder(platform::Shell& shell, platform::MessageBoxes& boxes, std::u16string_view file) {
    // C:\Apps\x.exe starts in C:\Apps; a bare x.exe passes an empty directory.
    return RunProgram(shell, boxes, file, u"", path::FolderPart(file));
}

}  // namespace corvane::app
