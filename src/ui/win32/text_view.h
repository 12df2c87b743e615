// A read-only multi-line text window that answers the edit control's messages, at a cost that follows
// the change rather than the size of the text.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace corvane::ui::win32 {

inline constexpr const wchar_t* kTextViewClass = L"CorvaneTextView";

// Registers the class once. Its windows take the styles of a read-only multi-line edit (WS_HSCROLL,
// WS_VSCROLL; ES_READONLY and ES_NOHIDESEL mean what they mean there) and answer, with the edit
// control's meaning: WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETFONT, WM_GETFONT, WM_COPY,
// EM_GETSEL, EM_SETSEL, EM_REPLACESEL, EM_GETLINECOUNT, EM_LINEINDEX, EM_LINELENGTH, EM_GETLINE,
// EM_LINEFROMCHAR, EM_POSFROMCHAR, EM_CHARFROMPOS, EM_SCROLLCARET, EM_GETFIRSTVISIBLELINE,
// EM_LINESCROLL and EM_SETLIMITTEXT (accepted; there is no limit). It sends no notifications.
void RegisterTextViewClass();

// Characters [from, to) of a view of this process, read without copying the rest of the text.
std::u16string TextViewRange(HWND view, std::size_t from, std::size_t to);

}  // namespace corvane::ui::win32
