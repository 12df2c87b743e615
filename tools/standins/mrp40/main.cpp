// Entry point of MRP40StandIn.exe: reads the switches, opens the decoder window, runs the message loop.
#include <windows.h>
#include <shellapi.h>

#include <string_view>

#include "decoder_window.h"
#include "mrp40_commands.h"

namespace {

// Turns the command line into Options, then registers the window class, opens the window and
// dispatches messages until its destruction posts WM_QUIT. The class must be registered before the
// window is opened, and a failure of either ends the program with code 1. Unknown switches and a
// pace that does not parse are ignored, so the earlier value stays.
standin_mrp40::Options ParseOptions() {
  standin_mrp40::Options options;
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; argv != nullptr && i < argc; ++i) {
    const std::wstring_view arg = argv[i];
    constexpr std::wstring_view kPace = L"/pace=";
    if (lstrcmpiW(argv[i], L"/noscript") == 0) options.script = false;
    if (arg.size() > kPace.size() && CompareStringOrdinal(arg.data(), static_cast<int>(kPace.size()), kPace.data(),
                                                          static_cast<int>(kPace.size()), TRUE) == CSTR_EQUAL) {
      if (const auto pace = standin_mrp40::ParsePace(arg.substr(kPace.size()))) options.pace = *pace;
    }
  }
  LocalFree(argv);
  return options;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using standin_mrp40::DecoderWindow;
  if (!DecoderWindow::Register(instance)) return 1;
  if (DecoderWindow::Open(instance, ParseOptions()) == nullptr) return 1;
  MSG msg{};
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with 0 ends the loop on both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
