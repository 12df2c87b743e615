// Menus as data: each menu is a table of items, built into a real menu by the toolkit.
#pragma once

#include <span>
#include <string_view>

namespace corvane::ui {

struct MenuItem {
    int id = 0;                      // the command it sends; 0 for a separator
    std::u16string_view caption{};   // "-" is a separator line
    bool checkable = false;          // carries a check mark that its owner sets when the menu opens
};

using MenuTable = std::span<const MenuItem>;

inline bool IsSeparator(const MenuItem& item) { return item.caption == u"-"; }

}  // namespace corvane::ui
