// Real menus from tables of items: the menu bar of a window and popup menus at a point.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "ui/menu_table.h"

namespace corvane::ui::win32 {

// Whether a checkable item carries its check mark, asked as the menu opens.
using IsChecked = std::function<bool(int id)>;

// Each built menu holds copies of its captions, for its owner-drawn items to draw and measure: the
// table and the captions given need not outlive the call.

// A menu bar for a window: its items are commands, side by side. Its window destroys it, and its
// captions go with the window (ReleaseMenuCaptions).
HMENU BuildMenuBar(MenuTable items);
// A popup menu; the caller destroys it with DestroyBuiltMenu (or TrackPopupMenuAt does).
HMENU BuildPopupMenu(MenuTable items, const IsChecked& isChecked = {});
void DestroyBuiltMenu(HMENU menu);
// Frees the captions of a built menu that the system destroys itself, a window's menu bar, as its
// window goes (WM_NCDESTROY, before the system destroys the bar). Any other menu is left alone.
void ReleaseMenuCaptions(HMENU menu);

// Changes the caption of an item of the window's menu bar; the menu keeps its own copy.
void SetMenuCaption(HWND window, int id, std::u16string_view caption);
// Makes the system measure the window's bar items again, as at another DPI.
void RemeasureMenuBar(HWND window);

// Opens the menu at a screen point and waits until it closes; gives the command chosen, or 0.
// Timers and sent messages keep being handled meanwhile, as in every menu loop. The command is
// then run inside the message that opened the menu, before the rest of its handling.
int TrackPopupMenuAt(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked = {});
// The same, but as a window's own menus do it: the command chosen is posted to the owner as
// WM_COMMAND (lParam 0), so the message that opened the menu is handled to its end first.
void PopUpMenuAt(HWND owner, MenuTable items, POINT screen, const IsChecked& isChecked = {});

}  // namespace corvane::ui::win32
