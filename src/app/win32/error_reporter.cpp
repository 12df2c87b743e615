// The application's default error report, for every error that no handler catches.
#include "app/win32/error_reporter.h"

#include <windows.h>

#include <exception>
#include <string>

#include "app/app_error.h"
#include "app/error_report.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_shell.h"

namespace corvane::win32 {

namespace {

std::u16string Widen(const char* text) {
    std::u16string wide;
    for (const char* c = text; *c; ++c) wide += static_cast<char16_t>(static_cast<unsigned char>(*c));
    return wide;
}

}  // namespace

void ReportError(std::u16string_view message) noexcept {
    try {
        Win32ModulePath module;
        Win32MessageBoxes boxes;
        app::ShowErrorReport(boxes, module, message);
    } catch (...) {
        // Nothing more can be reported; the event loop must go on.
    }
}

void ReportCurrentException() noexcept {
    try {
        throw;
    } catch (const app::AppError& error) {
        ReportError(error.Message());
    } catch (const std::exception& error) {
        ReportError(Widen(error.what()));
    } catch (...) {
        ReportError(u"Unknown error");
    }
}

}  // namespace corvane::win32
