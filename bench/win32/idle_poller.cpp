// The floor of Corvane at rest: a program that does only the polling Corvane's timers require, each
// at its period, plainly on user32 and the process list. Every 500 ms the logger watch's read-back of
// the heard number; every second the look for the contest window; every 500 ms the decoder's text
// length and the look for CW Skimmer's process.
#include <windows.h>
#include <tlhelp32.h>

#include "floor_window.h"
#include "minimal_relay.h"

namespace {

enum : UINT_PTR { kWatchTimer = 1, kCloseTimer, kDecoderTimer };

const bench::MinimalRelay* gRelay = nullptr;

void DecoderTextLength() {
    HWND decoder = FindWindowW(nullptr, L"MRP40 Morse Decoder");
    if (!decoder) return;
    HWND text = GetWindow(decoder, GW_CHILD);
    for (int step = 0; step < 3 && text; ++step) text = GetWindow(text, GW_HWNDNEXT);
    if (!text) return;
    DWORD_PTR length = 0;
    SendMessageTimeoutW(text, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, 1000, &length);
}

bool SkimmerRuns() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
        found = lstrcmpW(entry.szExeFile, L"CwSkimmer.exe") == 0;
    }
    CloseHandle(snapshot);
    return found;
}

LRESULT CALLBACK PollerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        switch (wParam) {
            case kWatchTimer: gRelay->ReadHeardNumber(); break;
            case kCloseTimer: FindWindowW(L"TfmContestNew", nullptr); break;
            case kDecoderTimer:
                DecoderTextLength();
                SkimmerRuns();
                break;
            default: break;
        }
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const bench::MinimalRelay relay;
    gRelay = &relay;
    HWND main = bench::CreateFloorWindow(instance, PollerProc, L"CorvaneBenchIdlePoller", L"Idle poller", 200, 100);
    SetTimer(main, kWatchTimer, 500, nullptr);
    SetTimer(main, kCloseTimer, 1000, nullptr);
    SetTimer(main, kDecoderTimer, 500, nullptr);
    return bench::RunMessageLoop();
}
