// The one place where an exception caught at a window procedure (or a thread's note) is reported.
#include "platform/win32/exception_boundary.h"

namespace corvane::win32 {

namespace {

ExceptionReport g_report = nullptr;

}  // namespace

void SetExceptionReport(ExceptionReport report) { g_report = report; }

void ReportCaughtException() noexcept {
    if (g_report) g_report();
}

}  // namespace corvane::win32
