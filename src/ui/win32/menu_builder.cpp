// Real menus from tables of items: the menu bar of a window and popup menus at a point.
#include "ui/win32/menu_builder.h"

#include <deque>
#include <string>

#include "platform/win32/wide.h"
#include "ui/win32/theme_painter.h"

namespace corvane::ui::win32 {

namespace {

// The captions a built menu's owner-drawn items point to; the menu's own data points here. A deque
// keeps each caption where it is while more are added.
struct MenuCaptions {
    std::deque<std::u16string> captions;
};

// Null for a menu not built here: a menu's data is zero unless set.
MenuCaptions* CaptionsOf(HMENU menu) {
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_MENUDATA;
    if (!menu || !GetMenuInfo(menu, &info)) return nullptr;
    return reinterpret_cast<MenuCaptions*>(info.dwMenuData);
}

HMENU Built(HMENU menu) {
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_MENUDATA;
    info.dwMenuData = reinterpret_cast<ULONG_PTR>(new MenuCaptions);
    SetMenuInfo(menu, &info);
    return menu;
}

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
        if (!IsSeparator(item)) info.dwItemData = CaptionData(CaptionsOf(menu)->captions.emplace_back(item.caption));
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
    HMENU menu = Built(CreateMenu());
    AppendItems(menu, items, {});
    return menu;
}

HMENU BuildPopupMenu(MenuTable items, const IsChecked& isChecked) {
    HMENU menu = Built(CreatePopupMenu());
    AppendItems(menu, items, isChecked);
    return menu;
}

void ReleaseMenuCaptions(HMENU menu) {
    MenuCaptions* captions = CaptionsOf(menu);
    if (!captions) return;
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_MENUDATA;
    SetMenuInfo(menu, &info);
    delete captions;
}

void DestroyBuiltMenu(HMENU menu) {
    ReleaseMenuCaptions(menu);
    DestroyMenu(menu);
}

void SetMenuCaption(HWND window, int id, std::u16string_view caption) {
    HMENU menu = GetMenu(window);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(id), FALSE, &info)) return;
    // An owner-drawn item points into the menu's own captions: the copy there changes in place.
    if (info.dwItemData) *reinterpret_cast<std::u16string*>(info.dwItemData) = caption;
    const std::wstring text = corvane::win32::ToWide(caption);
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(text.c_str());
    SetMenuItemInfoW(menu, static_cast<UINT>(id), FALSE, &info);
    DrawMenuBar(window);
}

void RemeasureMenuBar(HWND window) {
    HMENU menu = GetMenu(window);
    // The system keeps an item's measured size until the item is changed.
    for (int i = 0, count = menu ? GetMenuItemCount(menu) : 0; i < count; ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    }
    if (menu) DrawMenuBar(window);
}

namespace {

int Track(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked, UINT flags) {
    HMENU menu = BuildPopupMenu(items, isChecked);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | flags, screen.x, screen.y, 0, owner, nullptr));
    // The system's advice: a message after the menu, so that a second menu opens at once too.
    PostMessageW(owner, WM_NULL, 0, 0);
    DestroyBuiltMenu(menu);
    return chosen;
}

}  // namespace

int TrackPopupMenuAt(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked) {
    return Track(owner, items, screen, isChecked, TPM_RETURNCMD | TPM_NONOTIFY);
}

void PopUpMenuAt(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked) {
    // Without TPM_RETURNCMD the system posts the command; TPM_NONOTIFY could withhold it.
    Track(owner, items, screen, isChecked, 0);
}

}  // namespace corvane::ui::win32
