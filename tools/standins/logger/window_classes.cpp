// Registers the container classes and the EDIT superclasses the logger's windows are made of.
#include "window_classes.h"

#include <string>

#include "contest_window.h"
#include "control_window.h"
#include "new_qso_window.h"
#include "save_mode.h"
#include "save_toolbar.h"
#include "standin_ids.h"

namespace standin_logger {
namespace {

WNDPROC g_systemEditProc = nullptr;

struct EditClass {
  const wchar_t* name;
  DWORD style;
};

// No ES_UPPERCASE: Corvane must see exactly the text it wrote.
constexpr EditClass kEditClasses[] = {
    {L"TdxEdit", ES_AUTOHSCROLL},
    {L"TDBEdit", ES_AUTOHSCROLL},
    {L"TEdit", ES_AUTOHSCROLL},
    {L"TdxMemo", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
};

constexpr const wchar_t* kContainerClasses[] = {
    L"TPanel", L"TTBDock", L"TTBToolWindow", L"TGroupBox",
};

bool IsTarget(HWND hwnd) {
  const int id = GetDlgCtrlID(hwnd);
  return id >= kHeardCallsignId && id <= kWorkedCallsignEditId;
}

// A text that reaches a target while a save is still asking or working would be saved in place of
// the entry: it goes into the toolbar log, where a test sees it.
LRESULT CALLBACK EditSuperclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT && SaveUnderWay() && IsTarget(hwnd)) {
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    AppendToolbarLog(L"text during save: " + std::to_wstring(GetDlgCtrlID(hwnd)) + L"=\"" +
                     (text ? text : L"") + L"\"");
  }
  return CallWindowProcW(g_systemEditProc, hwnd, msg, wParam, lParam);
}

// Decoys get a darker face so a person watching sees which boxes are bait.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, create->lpCreateParams == kDecoyCreateParam ? 1 : 0);
      break;
    }
    case WM_ERASEBKGND: {
      if (GetWindowLongPtrW(hwnd, GWLP_USERDATA) == 0) break;
      static const HBRUSH decoyBrush = CreateSolidBrush(RGB(176, 176, 176));
      RECT client{};
      GetClientRect(hwnd, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, decoyBrush);
      return 1;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

bool RegisterEditSuperclass(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (!GetClassInfoExW(nullptr, L"EDIT", &wc)) return false;
  g_systemEditProc = wc.lpfnWndProc;
  wc.lpfnWndProc = EditSuperclassProc;
  wc.hInstance = instance;
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace

bool IsEditClass(const wchar_t* className) {
  for (const auto& edit : kEditClasses) {
    if (lstrcmpiW(edit.name, className) == 0) return true;
  }
  return false;
}

DWORD EditStyleFor(const wchar_t* className) {
  for (const auto& edit : kEditClasses) {
    if (lstrcmpiW(edit.name, className) == 0) return edit.style;
  }
  return 0;
}

bool RegisterWindowClasses(HINSTANCE instance) {
  bool ok = true;
  for (const auto& edit : kEditClasses) ok = RegisterEditSuperclass(instance, edit.name) && ok;
  for (const auto* name : kContainerClasses) ok = Register(instance, name, ContainerProc) && ok;
  ok = Register(instance, L"TToolBar", ToolbarProc) && ok;
  ok = Register(instance, kContestClass, ContestWindowProc) && ok;
  ok = Register(instance, kNewQsoClass, NewQsoWindowProc) && ok;
  ok = Register(instance, kControlClass, ControlWindowProc) && ok;
  return ok;
}

}  // namespace standin_logger
