// Keeps a Wine prefix's desktop in use for a whole test run, so that Wine's desktop process is started
// once, with no test's output, and never ended and started again between two tests.
//
// Wine ends a desktop's process (explorer.exe /desktop) a few seconds after the last program that
// used the desktop has gone, and the next program to need it starts it anew. Started by a test driver,
// it inherits the driver's standard output, which is ctest's pipe: ctest then waits for that pipe as
// long as the desktop lives, and a test that opens a window while the process is going or coming may
// have it refused. One hidden window of a program that runs until the prefix is ended keeps the
// desktop in use.
//
// Usage: corvane_desk_keeper.exe [ready-file]: the file is written once the window, and with it the
// desktop, exists, so that a script starts the first test only when the desktop is held.
#include <windows.h>
#include <shellapi.h>

namespace {

void WriteReadyFile() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return;
    if (argc > 1) {
        HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    LocalFree(argv);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = L"CorvaneDeskKeeper";
    RegisterClassW(&wc);
    // Never shown: no test sees it among the visible windows, and it takes no input.
    if (!CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr)) return 1;
    WriteReadyFile();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}
