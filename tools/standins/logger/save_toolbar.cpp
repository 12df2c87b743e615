// Makes the save toolbar observable: every button message is logged, a down+up on "Save" saves a QSO.
#include "save_toolbar.h"

#include <cwchar>
#include <iterator>
#include <string>

#include "contest_window.h"
#include "control_window.h"
#include "save_mode.h"
#include "standin_ids.h"

namespace standin_logger {
namespace {

constexpr int kButtonWidth = 72;

// Set by a down on Save, consumed by the very next up: a save needs both of them on the button.
bool g_downOnSave = false;

RECT ButtonRect(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return RECT{0, 0, kButtonWidth, client.bottom};
}

bool OnButton(HWND hwnd, LPARAM lParam) {
  const RECT button = ButtonRect(hwnd);
  const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  return PtInRect(&button, point) != FALSE;
}

struct IdSearch {
  int id;
  HWND found;
};

BOOL CALLBACK MatchId(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<IdSearch*>(param);
  if (GetDlgCtrlID(child) != search->id) return TRUE;
  search->found = child;
  return FALSE;
}

// Looks the control up by ID each time: the contest window may have been closed and opened again.
std::wstring TextOf(HWND topLevel, int id) {
  if (topLevel == nullptr) return L"";
  IdSearch search{id, nullptr};
  EnumChildWindows(topLevel, MatchId, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return L"";
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(search.found)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(search.found, text.data(), static_cast<int>(text.size()))));
  return text;
}

void StoreQso(HWND toolbar) {
  HWND contest = ContestWindow();
  HWND newQso = GetAncestor(toolbar, GA_ROOT);
  const std::wstring separator = kSavedFieldSeparator;
  AppendSavedQso(TextOf(contest, kHeardCallsignId) + separator + TextOf(contest, kHeardNumberId) + separator +
                 TextOf(newQso, kWorkedCallsignEditId) + separator + TextOf(contest, kWorkedNumberId));
}

// The fields are read only once the question is answered or the slow work is done, as a real
// logger's save would: text that arrives meanwhile is what gets saved.
void SaveQso(HWND toolbar) {
  SetSaveUnderWay(true);
  bool store = true;
  switch (CurrentSaveMode()) {
    case SaveMode::AskFirst:
      store = MessageBoxW(GetAncestor(toolbar, GA_ROOT), kSaveQuestionText, kSaveQuestionTitle,
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
      break;
    case SaveMode::Slow:
      Sleep(SlowSaveMs());
      break;
    case SaveMode::Plain:
      break;
  }
  if (store) StoreQso(toolbar);
  SetSaveUnderWay(false);
}

void LogButtonMessage(HWND hwnd, const wchar_t* what, WPARAM wParam, LPARAM lParam) {
  const int id = GetDlgCtrlID(hwnd);
  wchar_t line[128];
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  const auto flags = static_cast<unsigned>(wParam);
  if (id == kSaveToolbarId) {
    std::swprintf(line, std::size(line), L"%ls wParam=0x%04X x=%d y=%d", what, flags, x, y);
  } else {
    // A click that reached the wrong toolbar must be visible in the log, not silently dropped.
    std::swprintf(line, std::size(line), L"decoy toolbar %d: %ls wParam=0x%04X x=%d y=%d", id, what, flags, x, y);
  }
  AppendToolbarLog(line);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  RECT button = ButtonRect(hwnd);
  InflateRect(&button, -2, -2);
  const bool pressed = g_downOnSave && GetDlgCtrlID(hwnd) == kSaveToolbarId;
  DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0u));
  wchar_t caption[32] = L"";
  GetWindowTextW(hwnd, caption, static_cast<int>(std::size(caption)));
  SetBkMode(dc, TRANSPARENT);
  auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
  DrawTextW(dc, caption, -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (oldFont != nullptr) SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK ToolbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const bool isSave = GetDlgCtrlID(hwnd) == kSaveToolbarId;
  switch (msg) {
    case WM_LBUTTONDOWN:
      LogButtonMessage(hwnd, L"down", wParam, lParam);
      if (isSave) {
        g_downOnSave = OnButton(hwnd, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_LBUTTONUP:
      LogButtonMessage(hwnd, L"up", wParam, lParam);
      if (isSave) {
        if (g_downOnSave && OnButton(hwnd, lParam)) SaveQso(hwnd);
        g_downOnSave = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    // The default font property is not stored by DefWindowProc; keep it for painting the caption.
    case WM_SETFONT:
      SetPropW(hwnd, L"StandInFont", reinterpret_cast<HANDLE>(wParam));
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(GetPropW(hwnd, L"StandInFont"));
    case WM_NCDESTROY:
      RemovePropW(hwnd, L"StandInFont");
      break;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace standin_logger
