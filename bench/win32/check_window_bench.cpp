// A keystroke's check under Wine with the check window itself: the lookup over 50,000 calls, both
// list boxes filled and the window painted, each keystroke timed alone after its push.
#include <windows.h>

#include <string>

#include "check_typing.h"
#include "check/win32/frm_check_window.h"
#include "report.h"

namespace {

class NoEvents : public corvane::check::CheckWindowEvents {
public:
    void CheckListPick(corvane::check::CheckList, std::size_t) override {}
};

void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

int main() {
    NoEvents events;
    corvane::win32::TfrmCheckWindow window;
    window.Create(nullptr, events);
    SetWindowPos(window.Hwnd(), HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    PumpMessages();
    const bench::Keystrokes keys = bench::TypeCalls(bench::MasterScp(50'000), 2500, window, [&] {
        // Painted before the next keystroke, as the message loop would between two: the window and its lists.
        RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
    bench::Print({.benchmark = "Check per keystroke with its window's lists filled and painted, 50,000 calls (Wine)",
                  .corvane = bench::Fixed(keys.slowestMs, 2, " ms slowest"),
                  .floor = bench::Fixed(keys.meanMs, 2, " ms mean"),
                  .ratio = "-",
                  .goal = "<= 5 ms",
                  .met = keys.slowestMs <= 5});
    bench::Note("(Wine) Check window: " + std::to_string(keys.count) + " typed texts, the slowest \"" +
                std::string(keys.slowest.begin(), keys.slowest.end()) + "\"");
    DestroyWindow(window.Hwnd());
    return 0;
}
