// What the default error report shows: its caption and its text.
#include "app/error_report.h"

#include "app/path_text.h"
#include "text/ascii.h"
#include "text/decimal.h"

namespace corvane::app {

std::u16string ApplicationTitle(std::u16string_view executablePath) {
    std::u16string_view name = path::FileName(executablePath);
    name = name.substr(0, name.find(u'.'));
    std::u16string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = ascii::ToLower(title[i]);
    return title;
}

std::u16string ErrorReportText(std::u16string_view message) {
    std::u16string text(message);
    if (!text.empty() && text.back() > u'.') text += u'.';
    return text;
}

std::u16string SystemErrorText(std::uint32_t code, std::u16string_view systemMessage) {
    if (code == 0) return u"A call to an OS function failed";
    std::u16string_view trimmed = systemMessage;
    while (!trimmed.empty() && (trimmed.back() <= u' ' || trimmed.back() == u'.')) trimmed.remove_suffix(1);
    return u"System Error.  Code: " + text::DecimalText(code) + u".\r\n" + std::u16string(trimmed);
}

namespace {

// The box runs a modal loop in which timers keep firing: a tick that fails again while the report
// is open would stack a box per tick. Such a failure is dropped; the open report already tells
// the listener something is wrong, and a queue would replay them after OK.
bool g_reportOpen = false;  // the GUI thread's alone

}  // namespace

void ShowErrorReport(platform::MessageBoxes& boxes, platform::ModulePath& module, std::u16string_view message) {
    if (g_reportOpen) return;
    g_reportOpen = true;
    struct Closed {
        ~Closed() { g_reportOpen = false; }
    } closed;
    // MAX_PATH and its terminator, as for the settings file's folder.
    constexpr std::size_t kModulePathBuffer = 261;
    boxes.Show(ErrorReportText(message), ApplicationTitle(module.ExecutablePath(kModulePathBuffer)),
               platform::BoxIcon::Error);
}

}  // namespace corvane::app
