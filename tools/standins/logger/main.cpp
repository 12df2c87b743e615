// Entry point of QuorlogStandIn.exe: reads the switches, opens the windows, runs the message loop.
//
// Switches (case-insensitive):
//   /altlayout  the new-QSO window's first TPanel has no TPanel child, so Corvane must take the
//               worked-call fields from its second TPanel instead
//   /nonewqso   start without the new-QSO window, as when the logger has it closed
//   /askonsave  a click on Save first asks a Yes/No question (as a duplicate warning does) and
//               saves what the fields hold once it is answered Yes
//   /slowsave=N a click on Save works for N ms (handling no message) before it saves
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <cwchar>

#include "contest_window.h"
#include "control_window.h"
#include "new_qso_window.h"
#include "save_mode.h"
#include "window_classes.h"

namespace {

struct Options {
  bool altLayout = false;
  bool noNewQso = false;
};

Options ParseOptions() {
  Options options;
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; argv != nullptr && i < argc; ++i) {
    if (lstrcmpiW(argv[i], L"/altlayout") == 0) options.altLayout = true;
    if (lstrcmpiW(argv[i], L"/nonewqso") == 0) options.noNewQso = true;
    if (lstrcmpiW(argv[i], L"/askonsave") == 0) standin_logger::SetSaveMode(standin_logger::SaveMode::AskFirst);
    if (_wcsnicmp(argv[i], L"/slowsave=", 10) == 0) {
      standin_logger::SetSaveMode(standin_logger::SaveMode::Slow, static_cast<unsigned>(_wtoi(argv[i] + 10)));
    }
  }
  LocalFree(argv);
  return options;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace standin_logger;
  const Options options = ParseOptions();
  if (!RegisterWindowClasses(instance)) return 1;
  OpenContestWindow();
  SetNewQsoLayout(options.altLayout);
  if (!options.noNewQso) OpenNewQsoWindow();
  if (CreateControlWindow() == nullptr) return 1;

  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
