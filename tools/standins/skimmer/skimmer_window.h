// The stand-in's window: callsigns to click, the server's state, and the logs of what went over the wire.
#pragma once

#include <winsock2.h>

#include <memory>
#include <string>
#include <string_view>

#include "skimmer_commands.h"
#include "telnet_server.h"

namespace standin_skimmer {

struct Options {
  unsigned short port = kDefaultPort;
  Modes modes;
  unsigned seed = 0;
};

class SkimmerWindow {
 public:
  static bool Register(HINSTANCE instance);
  // The window owns itself from here on: it is freed when destroyed, and its destruction ends the program.
  static HWND Open(HINSTANCE instance, const Options& options);

 private:
  explicit SkimmerWindow(const Options& options) : options_(options) {}
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

  void OnCreate();
  void OnCommand(int id, int code);
  void OnTimer();
  bool OnCopyData(const COPYDATASTRUCT& data);
  void OnDestroy();

  void ClickSelected();
  // "<mode>=1" or "<mode>=0"; false when it is neither.
  bool SetModeText(std::wstring_view assignment);
  std::wstring ModesLine(const Modes& modes) const;
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  void SetItemText(int id, const std::wstring& text) const;
  void AppendItemText(int id, const std::wstring& text) const;

  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
  Options options_;
  std::unique_ptr<TelnetServer> server_;
  unsigned connections_ = 0;
  unsigned long long sentTotal_ = 0;
};

}  // namespace standin_skimmer
