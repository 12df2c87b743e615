// Real menus from tables of items: the menu bar of a window and popup menus at a point.
#include "ui/win32/menu_builder.h"

#include <string>

#include "platform/win32/wide.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

namespace {

// Themed items are owner-drawn and keep their caption too, for the keyboard and screen readers.
void AppendItem(HMENU menu, const MenuItem& item, bool checked, const ThemePainter* painter) {
    const std::wstring caption = corvane::win32::ToWide(item.caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
    info.fType = IsSeparator(item) ? MFT_SEPARATOR : MFT_STRING;
    info.fState = checked ? MFS_CHECKED : MFS_UNCHECKED;
    info.wID = static_cast<UINT>(item.id);
    if (!IsSeparator(item)) {
        info.fMask |= MIIM_STRING;
        info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    }
    if (painter) {
        info.fMask |= MIIM_DATA;
        info.fType |= MFT_OWNERDRAW;
        info.dwItemData = IsSeparator(item) ? 0 : CaptionData(item.caption);
    }
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
}

void AppendItems(HMENU menu, MenuTable items, const IsChecked& isChecked) {
    const ThemePainter* painter = ThemePainter::Current();
    for (const MenuItem& item : items) {
        AppendItem(menu, item, item.checkable && isChecked && isChecked(item.id), painter);
    }
    if (painter) painter->Menus().ThemeBackground(menu);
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

void SetMenuCaption(HWND window, int id, const std::u16string_view& caption) {
    const std::wstring text = corvane::win32::ToWide(caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_DATA;
    info.dwTypeData = const_cast<wchar_t*>(text.c_str());
    info.dwItemData = CaptionData(caption);
    SetMenuItemInfoW(GetMenu(window), static_cast<UINT>(id), FALSE, &info);
    DrawMenuBar(window);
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
