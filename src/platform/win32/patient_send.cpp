// A send that waits for another program as long as it keeps answering.
#include "platform/win32/patient_send.h"

namespace corvane::win32 {

namespace {

using platform::Reply;

constexpr DWORD kProbeMs = 200;
constexpr DWORD kPollMs = 50;
constexpr int kMostPaintsPerPoll = 16;

// Lives until the receiver reports back, which may be after the wait was given up.
struct Pending {
    bool done = false;
    bool abandoned = false;
};

void CALLBACK Handled(HWND, UINT, ULONG_PTR data, LRESULT) {
    auto* pending = reinterpret_cast<Pending*>(data);
    if (pending->abandoned) delete pending;
    else pending->done = true;
}

// A thread inside a modal loop (its own question box, say) still answers; a thread that is stuck does not.
bool StillAnswers(HWND hwnd) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, kProbeMs, &ignored) != 0;
}

void RepaintOwnWindows() {
    MSG msg{};
    for (int i = 0; i < kMostPaintsPerPoll && PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT);
         ++i) {
        DispatchMessageW(&msg);
    }
}

Reply Abandon(Pending* pending, Reply reply) {
    pending->abandoned = true;
    return reply;
}

}  // namespace

Reply SendWhileWorking(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned silenceLimitMs) {
    if (!hwnd) return Reply::Gone;
    auto* pending = new Pending;
    if (!SendMessageCallbackW(hwnd, message, wParam, lParam, Handled, reinterpret_cast<ULONG_PTR>(pending))) {
        delete pending;
        return IsWindow(hwnd) ? Reply::NoAnswer : Reply::Gone;
    }
    if (silenceLimitMs == 0) return Abandon(pending, Reply::NoAnswer);
    DWORD lastAnswer = GetTickCount();
    for (;;) {
        // The receiver's report arrives like a sent message, handled while the queue is looked at.
        MSG msg{};
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        if (pending->done) {
            delete pending;
            return Reply::Answered;
        }
        // A window that closes inside its handler (a save that closes its form) goes before its report arrives.
        if (!IsWindow(hwnd)) return Abandon(pending, Reply::NoAnswer);
        if (StillAnswers(hwnd)) lastAnswer = GetTickCount();
        else if (GetTickCount() - lastAnswer >= silenceLimitMs) return Abandon(pending, Reply::NoAnswer);
        RepaintOwnWindows();
        MsgWaitForMultipleObjectsEx(0, nullptr, kPollMs, QS_SENDMESSAGE | QS_PAINT, 0);
    }
}

}  // namespace corvane::win32
