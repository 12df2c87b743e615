// Builds the new-QSO window in either layout Corvane must tell apart, with toolbars set as traps.
#include "new_qso_window.h"

#include "standin_ids.h"
#include "ui_font.h"
#include "window_tree.h"

namespace standin_logger {
namespace {

constexpr int kToolbarThickness = 32;
constexpr int kFirstNewQsoDecoyId = kFirstDecoyId + 500;  // apart from the contest window's decoys

HWND g_newQso = nullptr;
bool g_altLayout = false;

HWND CreateNewQsoWindow(bool altLayout) {
  WindowTree tree(kNewQsoClass, kFirstNewQsoDecoyId);
  Node& root = tree.Root();

  // The z-order here is the point: a toolbar search that starts at the first child finds "Find",
  // one that starts after the first TPanel finds "Save".
  Node& leadingDecoy = root.Append(L"TToolBar", tree.NextDecoyId());
  leadingDecoy.thickness = kToolbarThickness;
  leadingDecoy.text = L"Find";
  Node& firstPanel = root.Append(L"TPanel", tree.NextDecoyId());
  Node& saveToolbar = root.Append(L"TToolBar", kSaveToolbarId);
  saveToolbar.thickness = kToolbarThickness;
  saveToolbar.text = L"Save";
  saveToolbar.onTargetPath = true;
  root.Append(L"TPanel", tree.NextDecoyId());
  // Without a TPanel child in the first panel, the container is the second panel.
  firstPanel.sealed = altLayout;

  const int container = altLayout ? 2 : 1;
  const Step memoPath[] = {{L"TPanel", container}, {L"TPanel", 4}, {L"TdxMemo", 1}};
  const Step editPath[] = {{L"TPanel", container}, {L"TPanel", 4}, {L"TEdit", 7}};
  tree.AddTarget(memoPath, kWorkedCallsignMemoId, L"Worked call memo [1004]");
  tree.AddTarget(editPath, kWorkedCallsignEditId, L"Worked callsign [1005]");
  tree.AddDecoysAround(memoPath);
  tree.AddDecoysAround(editPath);

  Node& trailingDecoy = root.Append(L"TToolBar", tree.NextDecoyId());
  trailingDecoy.thickness = kToolbarThickness;
  trailingDecoy.text = L"Print";

  HWND hwnd = tree.Create(L"Quorlog - New QSO", RECT{640, 420, 1240, 860});
  ApplyUiFont(hwnd);
  return hwnd;
}

}  // namespace

void SetNewQsoLayout(bool altLayout) { g_altLayout = altLayout; }

void OpenNewQsoWindow() {
  if (g_newQso == nullptr) g_newQso = CreateNewQsoWindow(g_altLayout);
}

void CloseNewQsoWindow() {
  if (g_newQso != nullptr) DestroyWindow(g_newQso);
}

LRESULT CALLBACK NewQsoWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The logger's user may close this window on its own; the contest window and the stand-in stay.
  if (msg == WM_DESTROY && hwnd == g_newQso) g_newQso = nullptr;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace standin_logger
