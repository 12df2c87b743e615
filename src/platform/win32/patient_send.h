// A send that waits for another program as long as it keeps answering.
#pragma once

#include <windows.h>

#include "platform/window_system.h"

namespace corvane::win32 {

// Sends a message that carries no pointer and waits until the receiver has handled it. The
// receiver may take its time, even ask its user a question meanwhile; only when it has answered
// nothing at all for `silenceLimitMs` is the wait given up (NoAnswer: the message may still be
// handled later). A limit of 0 only queues the message. A window that goes while the message is
// queued may or may not have handled it: NoAnswer too; Gone only when it was not there to take it.
// While waiting, Corvane's own windows are repainted and messages sent to them are handled, but no
// input or timer runs, so no handler starts in the middle of this one.
platform::Reply SendWhileWorking(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned silenceLimitMs);

}  // namespace corvane::win32
