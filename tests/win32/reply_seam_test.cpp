// Sends to another thread's window under Wine: an answer, no answer in time, a window gone, and the
// patient send that waits while its receiver works (asking its user a question, say).
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "platform/win32/patient_send.h"
#include "platform/win32/win32_window_system.h"

namespace corvane {
namespace {

using platform::Reply;
using platform::WindowHandle;

WindowHandle H(HWND hwnd) { return reinterpret_cast<WindowHandle>(hwnd); }

// What the receiver does inside its WM_LBUTTONUP, as a logger's save might. Stuck lasts until the
// test lets it go, so no timing decides whether the receiver is still stuck when the test asks.
enum class Behaviour { Quick, AsksAQuestion, Slow, Stuck };

// Handles the message, pumping its own messages for `ms` first as a question box's loop does.
void ModalLoopFor(DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    while (GetTickCount() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
}

struct Receiver {
    Behaviour behaviour = Behaviour::Quick;
    DWORD ms = 0;
    std::atomic<bool> handled{false};
    std::atomic<HWND> hwnd{nullptr};
    std::thread thread;
    // Set once the receiver is inside its handler; the test sets `release` to let a stuck one go.
    HANDLE inside = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<Receiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_LBUTTONUP && self) {
            SetEvent(self->inside);
            if (self->behaviour == Behaviour::AsksAQuestion) ModalLoopFor(self->ms);
            if (self->behaviour == Behaviour::Slow) Sleep(self->ms);
            if (self->behaviour == Behaviour::Stuck) WaitForSingleObject(self->release, INFINITE);
            self->handled = true;
            return 0;
        }
        if (message == WM_CLOSE) {
            DestroyWindow(hwnd);
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void Start(Behaviour b, DWORD milliseconds) {
        behaviour = b;
        ms = milliseconds;
        thread = std::thread([this] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"SeamReceiver";
            RegisterClassW(&wc);
            HWND window = CreateWindowExW(0, L"SeamReceiver", L"", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                          nullptr, GetModuleHandleW(nullptr), nullptr);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            hwnd = window;
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
        });
        while (!hwnd) Sleep(5);
    }
    ~Receiver() {
        SetEvent(release);
        if (thread.joinable()) {
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
            thread.join();
        }
        CloseHandle(inside);
        CloseHandle(release);
    }
};

TEST(ReplySeam, AnAnsweringWindowAnswersAndAGoneOneIsGone) {
    win32::Win32WindowSystem windows;
    Receiver receiver;
    receiver.Start(Behaviour::Quick, 0);
    EXPECT_EQ(windows.GetTextLength(H(receiver.hwnd)).reply, Reply::Answered);
    HWND gone = receiver.hwnd;
    PostMessageW(gone, WM_CLOSE, 0, 0);
    receiver.thread.join();
    EXPECT_EQ(windows.SetText(H(gone), u"x"), Reply::Gone);
    EXPECT_EQ(windows.GetTextLength(H(gone)).reply, Reply::Gone);
    EXPECT_EQ(windows.GetText(platform::kNoWindow, 10).reply, Reply::Gone);
}

TEST(ReplySeam, AStuckWindowIsNoAnswerNotAnEmptyText) {
    win32::Win32WindowSystem windows;
    Receiver receiver;
    receiver.Start(Behaviour::Stuck, 0);
    PostMessageW(receiver.hwnd, WM_LBUTTONUP, 0, 0);
    ASSERT_EQ(WaitForSingleObject(receiver.inside, 10000), WAIT_OBJECT_0) << "the receiver never got the click";
    const auto length = windows.GetTextLength(H(receiver.hwnd));
    EXPECT_EQ(length.reply, Reply::NoAnswer);
}

// The receiver answers every probe within its loop's 20 ms; only a machine that left its thread
// unscheduled for the whole silence limit (1 s) could make the send give up.
TEST(PatientSendSeam, WaitsUntilAReceiverThatAsksAQuestionHasHandledTheMessage) {
    Receiver receiver;
    receiver.Start(Behaviour::AsksAQuestion, 2500);
    const DWORD start = GetTickCount();
    EXPECT_EQ(win32::SendWhileWorking(receiver.hwnd, WM_LBUTTONUP, MK_LBUTTON, 0, 1000), Reply::Answered);
    EXPECT_TRUE(receiver.handled) << "the send returned while the receiver was still in its question";
    EXPECT_GE(GetTickCount() - start, 2000u);
}

TEST(PatientSendSeam, GivesUpOnAReceiverThatStoppedAnswering) {
    Receiver receiver;
    receiver.Start(Behaviour::Stuck, 0);
    EXPECT_EQ(win32::SendWhileWorking(receiver.hwnd, WM_LBUTTONUP, MK_LBUTTON, 0, 1000), Reply::NoAnswer);
    EXPECT_FALSE(receiver.handled);
}

// Silent for 600 ms, several of the send's 200 ms probes, against a limit of 10 s: only a machine that
// stalls the receiver for over 9 s could make the send give up.
TEST(PatientSendSeam, AReceiverThatIsSlowButUnderTheLimitIsWaitedFor) {
    Receiver receiver;
    receiver.Start(Behaviour::Slow, 600);
    EXPECT_EQ(win32::SendWhileWorking(receiver.hwnd, WM_LBUTTONUP, MK_LBUTTON, 0, 10000), Reply::Answered);
    EXPECT_TRUE(receiver.handled);
}

}  // namespace
}  // namespace corvane
