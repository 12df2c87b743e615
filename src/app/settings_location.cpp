// Where the settings file lives: beside the executable, so the tool stays portable.
#include <string>

#include "app/path_text.h"
#include "app/settings_file.h"

namespace corvane::app {
namespace {

// MAX_PATH plus the terminator: a longer executable path comes back cut to 260 characters.
constexpr std::size_t kModulePathBuffer = 261;

}  // namespace

std::u16string AppDir(platform::ModulePath& module) {
    const std::u16string path = module.ExecutablePath(kModulePathBuffer);
    const std::size_t separator = path::LastSeparator(path);
    if (separator == std::u16string::npos) return {};
    return path.substr(0, separator + 1);
}

std::u16string SettingsFilePath(platform::ModulePath& module) {
    return AppDir(module) + u"corvane.ini";
}

}  // namespace corvane::app
