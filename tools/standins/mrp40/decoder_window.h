// The stand-in's one window: three controls, then the decoded-text edit Corvane reads, then a status line.
#pragma once

#include <windows.h>

#include <string>

#include "contest_script.h"
#include "mrp40_commands.h"

namespace standin_mrp40 {

struct Options {
  bool script = true;
  Pace pace{kDefaultPaceMs, false};
};

class DecoderWindow {
 public:
  static bool Register(HINSTANCE instance);
  // The window owns itself from here on: it is freed when destroyed, and its destruction ends the program.
  static HWND Open(HINSTANCE instance, const Options& options);

 private:
  explicit DecoderWindow(const Options& options) : options_(options) {}
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

  void OnCreate();
  void OnSize(int width, int height);
  void OnCommand(int id);
  void OnTimer();
  bool OnCopyData(const COPYDATASTRUCT& data);
  void OnDestroy();

  void AppendText(const std::wstring& text);
  void SetText(const std::wstring& text);
  void TruncateText(std::size_t length);
  void RunScript(bool run);
  void SetPace(Pace pace);
  void ShowStatus();
  void ShowReads();
  static LRESULT CALLBACK CountReads(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);

  HWND hwnd_ = nullptr;
  HWND caption_ = nullptr;
  HWND scriptButton_ = nullptr;
  HWND clearButton_ = nullptr;
  HWND text_ = nullptr;
  HWND status_ = nullptr;
  HWND reads_ = nullptr;
  unsigned textReads_ = 0;
  unsigned lengthReads_ = 0;
  HFONT font_ = nullptr;
  Options options_;
  ContestScript script_;
};

}  // namespace standin_mrp40
