// What the default error report shows: its caption and its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "platform/shell.h"

namespace corvane::app {

// The executable's file name cut at its first ".", every character after the first in lower case.
std::u16string ApplicationTitle(std::u16string_view executablePath);
// The error's text with a "." appended when its last character comes after "." in code order.
std::u16string ErrorReportText(std::u16string_view message);
// The text of a refused system call: its code and the system's message, less trailing blanks,
// line breaks and full stops.
std::u16string SystemErrorText(std::uint32_t code, std::u16string_view systemMessage);

// The application's default error report: the text (with its "."), the application title as
// caption, an error icon and one OK button. At most one is open at a time: a report asked for
// while one is open is dropped.
void ShowErrorReport(platform::MessageBoxes& boxes, platform::ModulePath& module, std::u16string_view message);

}  // namespace corvane::app
