// Builds the contest window from the paths Corvane walks to the heard and worked-number fields.
#include "contest_window.h"

#include "standin_ids.h"
#include "ui_font.h"
#include "window_tree.h"

namespace standin_logger {
namespace {

HWND g_contest = nullptr;

constexpr Step kHeardCallsignPath[] = {
    {L"TPanel", 1}, {L"TPanel", 2},        {L"TPanel", 2},        {L"TPanel", 2},
    {L"TTBDock", 1}, {L"TTBToolWindow", 1}, {L"TPanel", 1},        {L"TdxEdit", 2},
};
constexpr Step kHeardNumberPath[] = {
    {L"TPanel", 1}, {L"TPanel", 2},        {L"TPanel", 2},        {L"TPanel", 2},
    {L"TTBDock", 1}, {L"TTBToolWindow", 1}, {L"TPanel", 1},        {L"TdxEdit", 1},
};
constexpr Step kWorkedNumberPath[] = {
    {L"TPanel", 1}, {L"TPanel", 2}, {L"TPanel", 1}, {L"TGroupBox", 2}, {L"TDBEdit", 1},
};

}  // namespace

void OpenContestWindow() {
  if (g_contest != nullptr) return;
  WindowTree tree(kContestClass, kFirstDecoyId);
  // Targets first, so their ordinals are the ones the paths name; decoys fill in around them.
  tree.AddTarget(kHeardNumberPath, kHeardNumberId, L"Heard number [1002]");
  tree.AddTarget(kHeardCallsignPath, kHeardCallsignId, L"Heard callsign [1001]");
  tree.AddTarget(kWorkedNumberPath, kWorkedNumberId, L"Worked number [1003]");
  tree.AddDecoysAround(kHeardCallsignPath);
  tree.AddDecoysAround(kHeardNumberPath);
  tree.AddDecoysAround(kWorkedNumberPath);
  g_contest = tree.Create(L"Quorlog - Contest", RECT{20, 420, 620, 860});
  ApplyUiFont(g_contest);
}

void CloseContestWindow() {
  if (g_contest != nullptr) DestroyWindow(g_contest);
}

HWND ContestWindow() { return g_contest; }

LRESULT CALLBACK ContestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // WM_CLOSE falls through to DefWindowProc, which destroys only this window: the stand-in keeps running.
  if (msg == WM_DESTROY && hwnd == g_contest) g_contest = nullptr;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace standin_logger
