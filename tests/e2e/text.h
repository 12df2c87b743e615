// Splitting a multi-line control's text into its lines.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// Lines separated by CRLF (or LF); empty lines, including a trailing one, are dropped.
std::vector<std::wstring> SplitLines(const std::wstring& text);

}  // namespace e2e
