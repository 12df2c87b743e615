// Message boxes of a program under test: finding one by its title, reading it, answering it.
#include "message_box.h"

#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

BOOL CALLBACK CollectStaticText(HWND window, LPARAM param) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (lstrcmpiW(name, L"Static") == 0) {
    const std::wstring text = ReadText(window);
    if (!text.empty()) {
      auto& all = *reinterpret_cast<std::wstring*>(param);
      if (!all.empty()) all += L"\n";
      all += text;
    }
  }
  return TRUE;
}

}  // namespace

HWND FindMessageBox(DWORD processId, const wchar_t* title) {
  for (HWND box : VisibleTopWindows(L"#32770", processId)) {
    if (ReadText(box) == title) return box;
  }
  return nullptr;
}

std::wstring MessageBoxText(HWND box) {
  std::wstring all;
  EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&all));
  return all;
}

bool PressOk(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  // A user clicks once the box is in front with its button focused; a click that comes while Wine
  // is still activating the box can be lost.
  WaitUntil([&] {
    if (GetForegroundWindow() == box && FocusedWindowOf(box) == ok) return true;
    BringToFront(box);
    return false;
  });
  return Click(ok) && WaitUntil([&] { return !IsWindow(box); });
}

}  // namespace e2e
