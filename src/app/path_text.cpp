// Small helpers over Windows path text.
#include "app/path_text.h"

namespace corvane::app::path {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u':'; }

}  // namespace

std::u16string FolderPart(std::u16string_view path) {
    const std::size_t last = path.find_last_of(u"\\:");
    if (last == std::u16string_view::npos) return {};
    std::size_t end = last + 1;
    // A backslash right after another separator is a root's ("C:\", "\\"): it stays.
    if (path[last] == u'\\' && last > 0 && !IsSeparator(path[last - 1])) end = last;
    return std::u16string(path.substr(0, end));
}

std::u16string_view FileName(std::u16string_view path) {
    const std::size_t last = path.find_last_of(u"\\:");
    return last == std::u16string_view::npos ? path : path.substr(last + 1);
}

}  // namespace corvane::app::path
