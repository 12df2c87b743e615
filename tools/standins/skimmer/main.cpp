// Entry point of CwSkimmer.exe, the stand-in: reads the switches, opens the window, runs the message loop.
#include <winsock2.h>
#include <shellapi.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "skimmer_window.h"

namespace {

bool HasPrefix(std::wstring_view arg, std::wstring_view prefix) {
  return arg.size() >= prefix.size() &&
         CompareStringOrdinal(arg.data(), static_cast<int>(prefix.size()), prefix.data(),
                              static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

// Decimal digits up to `most`; anything else, or more, is none.
std::optional<unsigned long> NumberOf(std::wstring_view digits, unsigned long most) {
  if (digits.empty()) return std::nullopt;
  unsigned long value = 0;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long>(c - L'0');
    if (value > most) return std::nullopt;
  }
  return value;
}

// Nothing here looks at the executable's own name: tests run copies under other names.
standin_skimmer::Options ParseOptions() {
  standin_skimmer::Options options;
  options.seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; argv != nullptr && i < argc; ++i) {
    const std::wstring_view arg = argv[i];
    if (arg.size() < 2 || arg[0] != L'/') continue;
    constexpr std::wstring_view kPort = L"/port=";
    if (HasPrefix(arg, kPort)) {
      const auto port = NumberOf(arg.substr(kPort.size()), 65535);
      if (port && *port >= 1) options.port = static_cast<unsigned short>(*port);
      continue;
    }
    constexpr std::wstring_view kSeed = L"/seed=";
    if (HasPrefix(arg, kSeed)) {
      if (const auto seed = NumberOf(arg.substr(kSeed.size()), 0xFFFFFFFFul)) options.seed = static_cast<unsigned>(*seed);
      continue;
    }
    // Mode switches are the mode names with a slash; compared without regard to case.
    std::wstring name(arg.substr(1));
    CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
    standin_skimmer::SetMode(options.modes, name, true);
  }
  LocalFree(argv);
  return options;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using standin_skimmer::SkimmerWindow;
  WSADATA wsa{};
  if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return 1;
  int result = 1;
  if (SkimmerWindow::Register(instance) && SkimmerWindow::Open(instance, ParseOptions()) != nullptr) {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    result = static_cast<int>(msg.wParam);
  }
  WSACleanup();
  return result;
}
