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

// What the receiver does inside its WM_LBUTTONUP, as a logger's save might.
enum class Behaviour { Quick, AsksAQuestion, Stuck };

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

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<Receiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_LBUTTONUP && self) {
            if (self->behaviour == Behaviour::AsksAQuestion) ModalLoopFor(self->ms);
            if (self->behaviour == Behaviour::Stuck) Sleep(self->ms);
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
        if (thread.joinable()) {
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
            thread.join();
        }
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
    receiver.Start(Behaviour::Stuck, 3000);
    PostMessageW(receiver.hwnd, WM_LBUTTONUP, 0, 0);  // the receiver's thread is stuck from here
    Sleep(100);
    const auto length = windows.GetTextLength(H(receiver.hwnd));
    EXPECT_EQ(length.reply, Reply::NoAnswer);
}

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
    receiver.Start(Behaviour::Stuck, 4000);
    EXPECT_EQ(win32::SendWhileWorking(receiver.hwnd, WM_LBUTTONUP, MK_LBUTTON, 0, 1000), Reply::NoAnswer);
    EXPECT_FALSE(receiver.handled);
}

TEST(PatientSendSeam, AReceiverThatIsSlowButUnderTheLimitIsWaitedFor) {
    Receiver receiver;
    receiver.Start(Behaviour::Stuck, 600);
    EXPECT_EQ(win32::SendWhileWorking(receiver.hwnd, WM_LBUTTONUP, MK_LBUTTON, 0, 3000), Reply::Answered);
    EXPECT_TRUE(receiver.handled);
}

}  // namespace
}  // namespace corvane
