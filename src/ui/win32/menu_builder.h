// Real menus from tables of items: the menu bar of a window and popup menus at a point.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "ui/menu_table.h"

namespace corvane::ui::win32 {

// Whether a checkable item carries its check mark, asked as the menu opens.
using IsChecked = std::function<bool(int id)>;

// A menu bar for a window: its items are commands, side by side.
HMENU BuildMenuBar(MenuTable items);
// A popup menu; the caller destroys it (or TrackPopupMenuAt does).
HMENU BuildPopupMenu(MenuTable items, const IsChecked& isChecked = {});

// Changes the caption of an item of the window's menu bar. The caption is kept by address: it must be
// a constant of the program.
void SetMenuCaption(HWND window, int id, const std::u16string_view& caption);

// Opens the menu at a screen point and waits until it closes; gives the command chosen, or 0.
// Timers and sent messages keep being handled meanwhile, as in every menu loop.
int TrackPopupMenuAt(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked = {});

}  // namespace corvane::ui::win32
