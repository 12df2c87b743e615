// A form's view of a child control's own messages (its mouse, its context menu).
#pragma once

#include <windows.h>

#include <optional>

namespace corvane::ui::win32 {

class ChildMessageSink {
public:
    virtual ~ChildMessageSink() = default;
    // Seen before the control: a result when the sink has handled the message itself, nothing to
    // let the control handle it as usual. ControlDefault lets the control handle it first.
    virtual std::optional<LRESULT> OnChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// From now on every message of `child` passes through `sink`, which must outlive the control.
void ForwardChildMessages(HWND child, ChildMessageSink& sink);
// The control's own handling of a message, for a sink that wants it done before its own.
LRESULT ControlDefault(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace corvane::ui::win32
