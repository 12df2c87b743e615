// Popup menus and the RX pane as a user meets them: where a text shows, which menu is open, a choice.
#include "popup_menu.h"

#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

HWND WaitForPopupMenu(DWORD processId, std::chrono::milliseconds deadline) {
  HWND menu = nullptr;
  WaitUntil([&] {
    const auto menus = VisibleTopWindows(L"#32768", processId);
    menu = menus.empty() ? nullptr : menus.front();
    return menu != nullptr;
  }, deadline);
  return menu;
}

bool ChooseFromMenu(HWND menu, int command) {
  if (!menu) return false;
  for (int i = 0; i < command; ++i) PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindowVisible(menu); });
}

POINT PointOfText(HWND pane, const std::wstring& text) {
  const std::size_t at = ReadText(pane).find(text);
  if (at == std::wstring::npos) return {};
  const LRESULT first = SendMessageW(pane, EM_POSFROMCHAR, at, 0);
  const LRESULT last = SendMessageW(pane, EM_POSFROMCHAR, at + text.size() - 1, 0);
  // The characters' top-left corners: halfway between first and last, and a little down the row.
  POINT point{(static_cast<short>(LOWORD(first)) + static_cast<short>(LOWORD(last))) / 2 + 2,
              static_cast<short>(HIWORD(first)) + 6};
  ClientToScreen(pane, &point);
  return point;
}

}  // namespace e2e
