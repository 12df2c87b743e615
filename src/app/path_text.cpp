// Small helpers over Windows path text.
#include "app/path_text.h"

namespace corvane::app::path {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u':'; }

std::size_t LastSeparator(std::u16string_view path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsSeparator(path[i - 1])) return i - 1;
    }
    return std::u16string_view::npos;
}

std::u16string FolderPart(std::u16string_view path) {
    const std::size_t last = LastSeparator(path);
    if (last == std::u16string_view::npos) return {};
    std::size_t end = last + 1;
    // A backslash right after another separator is a root's ("C:\", "\\"): it stays.
    if (path[last] == u'\\' && last > 0 && !IsSeparator(path[last - 1])) end = last;
    return std::u16string(path.substr(0, end));
}

std::u16string_view FileName(std::u16string_view path) {
    const std::size_t last = LastSeparator(path);
    return last == std::u16string_view::npos ? path : path.substr(last + 1);
}

}  // namespace corvane::app::path
