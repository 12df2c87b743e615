// The application's default error report, for every error that no handler catches.
#pragma once

#include <string_view>

namespace corvane::win32 {

// Call from inside a catch block: shows the error's text in a box owned by the active window,
// with the application title as caption and an error icon. The event loop then goes on.
void ReportCurrentException() noexcept;
void ReportError(std::u16string_view message) noexcept;

}  // namespace corvane::win32
