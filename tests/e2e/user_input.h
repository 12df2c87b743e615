// Keyboard and mouse input as a user makes it, through SendInput (no messages posted to windows).
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace e2e {

// Brings the window's top-level window to the front so that it receives the input that follows.
bool BringToFront(HWND window);
// Moves the mouse to the control's centre and clicks the left button once (or twice, quickly).
// False when the control cannot be brought under the mouse (covered, hidden, gone).
bool Click(HWND control);
bool DoubleClick(HWND control);
// Clicks (left or right, once or more) at a screen point inside the control, once it is in front.
bool ClickAt(HWND control, POINT screen, int clicks = 1, bool right = false);
// Clicks a bare spot of a top-level window's client area as it is, in front or not, as a user
// clicks back into a program; false when something else covers the spot.
bool ClickBareSpot(HWND window, POINT client);
// Left clicks (once or more) at a screen point inside the control as the screen stands, nothing
// brought to the front, with the keys held down around the clicks (VK_CONTROL, VK_SHIFT, ...), as a
// hand holds them; false when something else covers the point.
bool ClickWithKeys(HWND control, POINT screen, std::initializer_list<WORD> keys, int clicks = 1);
// Types characters as Unicode key strokes into whatever has the focus.
void TypeChars(std::wstring_view text);
// Presses and releases a virtual key (VK_RETURN, VK_ESCAPE, VK_TAB, ...).
void PressKey(WORD virtualKey);
// Puts the focus into the field the way a user does (a click, unless it has the focus already,
// since a second click would make a double-click) and types the text.
bool TypeInto(HWND field, std::wstring_view text);

}  // namespace e2e
