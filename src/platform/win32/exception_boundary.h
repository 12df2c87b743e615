// The one place where an exception caught at a window procedure (or a thread's note) is reported.
#pragma once

namespace corvane::win32 {

// Called from inside a catch block; the program sets it once at start-up to its default error report.
using ExceptionReport = void (*)() noexcept;
void SetExceptionReport(ExceptionReport report);

void ReportCaughtException() noexcept;

// Runs the handler and never lets an exception cross the window procedure that called it.
template <typename Handler, typename Result>
Result Guarded(Handler&& handler, Result onError) noexcept {
    try {
        return handler();
    } catch (...) {
        ReportCaughtException();
        return onError;
    }
}

}  // namespace corvane::win32
