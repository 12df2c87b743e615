// Control IDs of the stand-in logger's windows, shared with the end-to-end driver.
#pragma once

namespace standin_logger {

// The six controls Corvane must reach by walking window paths.
constexpr int kHeardCallsignId = 1001;
constexpr int kHeardNumberId = 1002;
constexpr int kWorkedNumberId = 1003;
constexpr int kWorkedCallsignMemoId = 1004;
constexpr int kWorkedCallsignEditId = 1005;
constexpr int kSaveToolbarId = 1006;

// Decoys are numbered from here up, so no decoy can be mistaken for a target.
constexpr int kFirstDecoyId = 2000;

// The stand-in's own control window, which tests drive with BM_CLICK / WM_GETTEXT.
constexpr int kSavedQsosListId = 3001;     // one line per saved QSO, CRLF separated
constexpr int kToolbarLogId = 3002;        // every button message the toolbars received
constexpr int kContestStatusId = 3003;     // "Contest window: visible" / "hidden" / "closed"
constexpr int kCloseContestButtonId = 3004;
constexpr int kOpenContestButtonId = 3005;
// Makes the stand-in stop responding for kFreezeMs; post it (a sent click would wait that long).
constexpr int kFreezeButtonId = 3006;
constexpr unsigned kFreezeMs = 20000;
// Posted to the control window with the milliseconds in wParam: the stand-in's one thread takes no
// message for that long, as a logger busy with a long job does.
constexpr unsigned kStallMessage = 0x8000 + 1;  // WM_APP + 1
// Closes the new-QSO window if it is open and opens a fresh one, as the logger does between entries.
constexpr int kReopenNewQsoButtonId = 3007;

constexpr wchar_t kContestClass[] = L"TfmContestNew";
constexpr wchar_t kNewQsoClass[] = L"TfmEditNewQso";
constexpr wchar_t kControlClass[] = L"QuorlogStandInControl";

// Fields of a saved-QSO line, in this order.
constexpr wchar_t kSavedFieldSeparator[] = L" | ";

}  // namespace standin_logger
