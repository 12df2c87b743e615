// A form's view of a child control's own messages (its mouse, its context menu).
#include "ui/win32/child_messages.h"

#include <commctrl.h>

#include "platform/win32/exception_boundary.h"

namespace corvane::ui::win32 {

namespace {

// Routes the messages of a subclassed child control to its sink first, and on to the control only
// when the sink returns nothing.
constexpr UINT_PTR kSubclassId = 0xC0AE;

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, SubclassProc, kSubclassId);
    auto* sink = reinterpret_cast<ChildMessageSink*>(data);
    const std::optional<LRESULT> handled =
        corvane::win32::Guarded([&] { return sink->OnChildMessage(hwnd, message, wParam, lParam); }, std::optional<LRESULT>(0));
    return handled ? *handled : DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

// A second call for the same child replaces its sink, because the procedure and the id together
// identify the subclass.
void ForwardChildMessages(HWND child, ChildMessageSink& sink) {
    SetWindowSubclass(child, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&sink));
}

// Valid only while the sink is handling a message, since DefSubclassProc continues the chain then
// being walked.
LRESULT ControlDefault(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(child, message, wParam, lParam);
}

}  // namespace corvane::ui::win32
