// Shows what the stand-in received, and lets tests close or reopen the contest and new-QSO windows with BM_CLICK.
#include "control_window.h"

#include "contest_window.h"
#include "new_qso_window.h"
#include "standin_ids.h"
#include "ui_font.h"

namespace standin_logger {
namespace {

constexpr UINT_PTR kStatusTimer = 1;
// Fast enough that a person sees Corvane hide and show the contest window as it happens.
constexpr UINT kStatusPeriodMs = 100;

// Set in WM_CREATE, before CreateWindowExW returns, because RefreshStatus finds its label through
// it.
HWND g_control = nullptr;

// For a child window the menu argument of CreateWindowExW carries the control ID, which GetDlgItem
// and WM_COMMAND use later.
HMENU AsMenu(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

// `r` holds edges, not a size: {340, y, 540, y + 30} gives a control 200 wide and 30 high.
HWND Make(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, RECT r, int id, DWORD exStyle = 0) {
  return CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, parent, AsMenu(id), GetModuleHandleW(nullptr), nullptr);
}

// Positions are worked out once from the client size. With a client area of 1200 x 340, half is
// 600, the logs end at y = 290, the button row starts at 302 and the last button spans 970 to
// 1190.
void CreateChildren(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const int half = client.right / 2;
  const int listBottom = client.bottom - 50;
  // Read-only stops typing, but EM_REPLACESEL from AppendLine still inserts text.
  const DWORD logStyle = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
  Make(hwnd, L"STATIC", L"Saved QSOs", SS_LEFT, RECT{10, 8, half - 10, 28}, 0);
  Make(hwnd, L"EDIT", L"", logStyle, RECT{10, 30, half - 10, listBottom}, kSavedQsosListId, WS_EX_CLIENTEDGE);
  Make(hwnd, L"STATIC", L"Toolbar messages", SS_LEFT, RECT{half + 10, 8, client.right - 10, 28}, 0);
  Make(hwnd, L"EDIT", L"", logStyle, RECT{half + 10, 30, client.right - 10, listBottom}, kToolbarLogId,
       WS_EX_CLIENTEDGE);
  const int rowTop = listBottom + 12;
  Make(hwnd, L"STATIC", L"", SS_LEFT, RECT{10, rowTop + 5, 330, rowTop + 28}, kContestStatusId);
  Make(hwnd, L"BUTTON", L"Close contest window", BS_PUSHBUTTON | WS_TABSTOP, RECT{340, rowTop, 540, rowTop + 30},
       kCloseContestButtonId);
  Make(hwnd, L"BUTTON", L"Open contest window", BS_PUSHBUTTON | WS_TABSTOP, RECT{550, rowTop, 750, rowTop + 30},
       kOpenContestButtonId);
  Make(hwnd, L"BUTTON", L"Stop responding", BS_PUSHBUTTON | WS_TABSTOP, RECT{760, rowTop, 960, rowTop + 30},
       kFreezeButtonId);
  Make(hwnd, L"BUTTON", L"Reopen new-QSO window", BS_PUSHBUTTON | WS_TABSTOP,
       RECT{970, rowTop, client.right - 10, rowTop + 30}, kReopenNewQsoButtonId);
}

// Polled from the timer because another process can hide or show the contest window without this
// one being told. The null test comes first, so IsWindowVisible only sees an existing window.
void RefreshStatus() {
  HWND contest = ContestWindow();
  const wchar_t* status = contest == nullptr           ? L"Contest window: closed"
                          : IsWindowVisible(contest) ? L"Contest window: visible"
                                                     : L"Contest window: hidden";
  HWND label = GetDlgItem(g_control, kContestStatusId);
  wchar_t shown[64] = L"";
  GetWindowTextW(label, shown, 64);
  // Rewriting an unchanged text every 100 ms would only make the label flicker.
  if (lstrcmpW(shown, status) != 0) SetWindowTextW(label, status);
}

// Puts the caret at the end and replaces the empty selection, so the earlier text is neither read
// nor rewritten. The break goes before a line, not after it: "A" then "B" gives "A\r\nB", with no
// blank last line.
void AppendLine(int id, const std::wstring& line) {
  HWND edit = GetDlgItem(g_control, id);
  // Without a control window there is no edit to find, and the line is dropped.
  if (edit == nullptr) return;
  const int end = GetWindowTextLengthW(edit);
  const std::wstring text = end > 0 ? L"\r\n" + line : line;
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

// WM_CREATE runs inside CreateWindowExW, so the child controls already exist when the font is
// applied. Returns nullptr on failure, which makes wWinMain exit with 1.
HWND CreateControlWindow() {
  g_control = CreateWindowExW(0, kControlClass, L"Quorlog stand-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 1220,
                              380, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ApplyUiFont(g_control);
  return g_control;
}

void AppendSavedQso(const std::wstring& line) { AppendLine(kSavedQsosListId, line); }
void AppendToolbarLog(const std::wstring& line) { AppendLine(kToolbarLogId, line); }

LRESULT CALLBACK ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      // Must come before RefreshStatus, which would otherwise look for the label in a null window.
      g_control = hwnd;
      CreateChildren(hwnd);
      RefreshStatus();
      SetTimer(hwnd, kStatusTimer, kStatusPeriodMs, nullptr);
      return 0;
    case WM_TIMER:
      if (wParam == kStatusTimer) RefreshStatus();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCloseContestButtonId) CloseContestWindow();
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kOpenContestButtonId) OpenContestWindow();
      // A logger that hangs: its one thread handles no message until the time is up.
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kFreezeButtonId) Sleep(kFreezeMs);
      if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kReopenNewQsoButtonId) {
        // The order matters: OpenNewQsoWindow does nothing while a window exists. DestroyWindow
        // delivers WM_DESTROY before it returns, which clears the handle, so the next call builds
        // a fresh window in the same layout.
        CloseNewQsoWindow();
        OpenNewQsoWindow();
      }
      // Shows the result of a click at once instead of at the next timer tick.
      RefreshStatus();
      return 0;
    case kStallMessage:
      // The sender picks the stall in milliseconds through wParam. All windows here share this
      // thread, so none of them handles a message meanwhile.
      Sleep(static_cast<DWORD>(wParam));
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, kStatusTimer);
      // Closing this window is how a person or a test ends the stand-in.
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace standin_logger
