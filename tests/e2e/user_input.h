// Keyboard and mouse input as a user makes it, through SendInput (no messages posted to windows).
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <vector>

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
// brought to the front; false when something else covers the point.
bool ClickAsItStands(HWND control, POINT screen, int clicks = 1);

// Keys (VK_CONTROL, VK_SHIFT, ...) pressed as it is made and held until it goes, as a hand holds them
// through a click and lets go once the click has done its work.
class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<WORD> keys);
  ~HeldKeys();
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  std::vector<WORD> keys_;
};
// Types characters as Unicode key strokes into whatever has the focus.
void TypeChars(std::wstring_view text);
// Presses and releases a virtual key (VK_RETURN, VK_ESCAPE, VK_TAB, ...).
void PressKey(WORD virtualKey);
// Puts the focus into the field the way a user does (a click, unless it has the focus already,
// since a second click would make a double-click) and types the text.
bool TypeInto(HWND field, std::wstring_view text);

}  // namespace e2e
