// A read-only multi-line window over a TextDocument: it paints the document's rows that show,
// scrolls, and takes the mouse and keys; other programs read it with the edit control's messages.
#pragma once

#include <windows.h>

#include "ui/row_marks.h"
#include "ui/text_document.h"
#include "ui/text_view_events.h"

namespace corvane::ui::win32 {

inline constexpr const wchar_t* kTextViewClass = L"CorvaneTextView";

// What a view shows and whom it tells, given as the creation's last argument (lpParam); each
// outlives the window, and only the document is required.
struct TextViewArgs {
    TextDocument& document;
    TextViewListener* listener = nullptr;
    const RowMarks* marks = nullptr;
    // A left press with Ctrl held (a double-click's too) is then the listener's alone: the view moves
    // neither the caret nor the selection, starts no drag, takes no focus and does not make its window
    // the active one; it only tells the listener of the press and of its release. Every other left
    // press brings the window forward as a click does.
    bool listenerTakesControlClicks = false;
};

// Registers the class once. Its windows take the styles of a read-only multi-line edit (WS_HSCROLL,
// WS_VSCROLL; ES_READONLY and ES_NOHIDESEL mean what they mean there). They answer, with the edit
// control's meaning, the messages another program (a test driver, a screen reader) reads a pane
// with: WM_GETTEXT, WM_GETTEXTLENGTH, EM_GETSEL, EM_SETSEL and EM_POSFROMCHAR; besides them
// WM_SETFONT, WM_GETFONT and WM_COPY. WM_SETTEXT is refused: the text is the document's. They send
// no notifications; their right button's WM_CONTEXTMENU goes on to the parent.
void RegisterTextViewClass();

}  // namespace corvane::ui::win32
