// Keyboard and mouse input as a user makes it, through SendInput (no messages posted to windows).
#include "user_input.h"

#include <vector>

#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

// The result is in screen coordinates, as WindowFromPoint and ClickPoint take them. Edges of 100
// and 201 give 150.
POINT CentreOf(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Button events leave dx and dy at 0: they act wherever the move sent before them put the pointer.
INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = dx;
  in.mi.dy = dy;
  in.mi.dwFlags = flags;
  return in;
}

INPUT KeyInput(WORD vk, WORD scan, DWORD flags) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = scan;
  in.ki.dwFlags = flags;
  return in;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Brings the control forward until it is what the mouse would hit at its centre.
bool UnderMouse(HWND control) {
  // Hit-testing decides, not the result of BringToFront: a control still covered at its centre is
  // brought forward again on the next try.
  return WaitUntil([&] {
    if (!IsWindow(control)) return false;
    if (WindowFromPoint(CentreOf(control)) == control) return true;
    BringToFront(control);
    return false;
  });
}

void ClickPoint(POINT p, int clicks, DWORD down, DWORD up) {
  // Absolute mouse coordinates run from 0 to 65535 across the primary screen.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  // Dividing by width - 1 maps the last pixel to exactly 65535, and adding half the width rounds.
  // With a width of 1920, x = 0 gives 0, 960 gives 32785 and 1919 gives 65535.
  const LONG dx = static_cast<LONG>((p.x * 65535 + width / 2) / (width - 1));
  const LONG dy = static_cast<LONG>((p.y * 65535 + height / 2) / (height - 1));
  // The move leads the same batch, so the buttons go down at p. Two clicks make five events: move,
  // down, up, down, up.
  std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, dx, dy)};
  for (int i = 0; i < clicks; ++i) {
    inputs.push_back(MouseInput(down));
    inputs.push_back(MouseInput(up));
  }
  Send(inputs);
}

INPUT VirtualKeyInput(WORD vk, DWORD flags) {
  return KeyInput(vk, static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)), flags);
}

bool ClickTimes(HWND control, int clicks) {
  if (!UnderMouse(control)) return false;
  ClickPoint(CentreOf(control), clicks, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  return true;
}

}  // namespace

bool BringToFront(HWND window) {
  HWND top = GetAncestor(window, GA_ROOT);
  if (!top) return false;
  SetForegroundWindow(top);
  BringWindowToTop(top);
  return GetForegroundWindow() == top;
}

bool Click(HWND control) { return ClickTimes(control, 1); }

bool DoubleClick(HWND control) { return ClickTimes(control, 2); }

// Waits until the control's centre can be hit, then clicks the given point, which is in screen
// coordinates and may lie elsewhere.
bool ClickAt(HWND control, POINT screen, int clicks, bool right) {
  if (!UnderMouse(control)) return false;
  if (right) ClickPoint(screen, clicks, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  else ClickPoint(screen, clicks, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  return true;
}

// Never raises the window: false, with nothing sent, when a child control or another window lies
// at that spot.
bool ClickBareSpot(HWND window, POINT client) {
  POINT screen = client;
  ClientToScreen(window, &screen);
  if (WindowFromPoint(screen) != window) return false;
  ClickPoint(screen, 1, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  return true;
}

bool ClickAsItStands(HWND control, POINT screen, int clicks) {
  if (WindowFromPoint(screen) != control) return false;
  ClickPoint(screen, clicks, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  return true;
}

// The keys stay down until this object is destroyed, so it must outlive the input they are meant
// to modify.
HeldKeys::HeldKeys(std::initializer_list<WORD> keys) : keys_(keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys_) inputs.push_back(VirtualKeyInput(key, 0));
  Send(inputs);
}

HeldKeys::~HeldKeys() {
  std::vector<INPUT> inputs;
  // Released in reverse order: Ctrl then Shift pressed means Shift then Ctrl let go.
  for (auto key = keys_.rbegin(); key != keys_.rend(); ++key) inputs.push_back(VirtualKeyInput(*key, KEYEVENTF_KEYUP));
  Send(inputs);
}

// With KEYEVENTF_UNICODE the character travels in the scan field and the key code is 0, so the
// keyboard layout plays no part.
void TypeChars(std::wstring_view text) {
  for (wchar_t c : text) {
    Send({KeyInput(0, c, KEYEVENTF_UNICODE), KeyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
  }
}

void PressKey(WORD virtualKey) { Send({VirtualKeyInput(virtualKey, 0), VirtualKeyInput(virtualKey, KEYEVENTF_KEYUP)}); }

// A field that already has the focus is not clicked, which keeps its caret and selection. Empty
// text just gives the field the focus.
bool TypeInto(HWND field, std::wstring_view text) {
  HWND top = GetAncestor(field, GA_ROOT);
  // Wine now and then drops a click that comes while it is still activating the window: a user
  // would click again, and so does this.
  bool ready = GetForegroundWindow() == top && FocusedWindowOf(field) == field;
  for (int attempt = 0; !ready && attempt < 3; ++attempt) {
    if (!Click(field)) return false;
    ready = WaitUntil([&] { return FocusedWindowOf(field) == field; }, std::chrono::seconds(3));
  }
  if (!ready) return false;
  TypeChars(text);
  return true;
}

}  // namespace e2e
