// Real menus from tables of items: the menu bar of a window and popup menus at a point.
#include "ui/win32/menu_builder.h"

#include <string>

#include "platform/win32/wide.h"

namespace corvane::ui::win32 {

namespace {

void AppendItems(HMENU menu, MenuTable items, const IsChecked& isChecked) {
    for (const MenuItem& item : items) {
        if (IsSeparator(item)) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (item.checkable && isChecked && isChecked(item.id)) flags |= MF_CHECKED;
        const std::wstring caption = corvane::win32::ToWide(item.caption);
        AppendMenuW(menu, flags, static_cast<UINT_PTR>(item.id), caption.c_str());
    }
}

}  // namespace

HMENU BuildMenuBar(MenuTable items) {
    HMENU menu = CreateMenu();
    AppendItems(menu, items, {});
    return menu;
}

HMENU BuildPopupMenu(MenuTable items, const IsChecked& isChecked) {
    HMENU menu = CreatePopupMenu();
    AppendItems(menu, items, isChecked);
    return menu;
}

int TrackPopupMenuAt(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked) {
    HMENU menu = BuildPopupMenu(items, isChecked);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    const int chosen = static_cast<int>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON |
                                                                TPM_RETURNCMD | TPM_NONOTIFY,
                                                       screen.x, screen.y, 0, owner, nullptr));
    // The system's advice: a message after the menu, so that a second menu opens at once too.
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return chosen;
}

}  // namespace corvane::ui::win32
