// Small helpers over Windows path text.
#pragma once

#include <string>
#include <string_view>

namespace corvane::app::path {

// A Windows path's separators: '\' between folders, ':' after a drive.
bool IsSeparator(char16_t c);
// The position of the last separator, or npos.
std::size_t LastSeparator(std::u16string_view path);

// The folder part: up to the last '\' or ':', without a trailing '\' unless the folder is a drive's
// root (C:\x.exe gives C:\); empty when the path has no separator.
std::u16string FolderPart(std::u16string_view path);
// The file name after the last '\' or ':'.
std::u16string_view FileName(std::u16string_view path);

}  // namespace corvane::app::path
