// The stand-in MRP40, started for one test: its text window and the commands that change its text.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "process.h"

namespace e2e {

class Mrp40StandIn {
 public:
  // MRP40StandIn.exe beside the stand-in logger, where the build puts every stand-in.
  static std::wstring DefaultExe();

  explicit Mrp40StandIn(std::wstring exe = DefaultExe()) : exe_(std::move(exe)) {}

  // Starts the exe with the switches (/noscript, /pace=<ms>[w]) and waits until its window and
  // text window exist.
  bool Start(const std::wstring& args = L"");
  void End() { process_.End(); }
  bool Running() const { return process_.Running(); }
  DWORD ProcessId() const { return process_.Id(); }

  // The window titled "MRP40 Morse Decoder" of this process, and its fourth child, found the way
  // Corvane finds it.
  HWND MainWindow() const;
  HWND TextWindow() const;
  // The text window's whole text (waits for an answer: not while the stand-in is frozen).
  std::wstring Text() const;
  // How many times a reader has fetched the text window's text, and asked for its length: a proof
  // that Corvane has looked.
  unsigned TextReads() const;
  unsigned LengthReads() const;

  // Each waits for the stand-in's answer (a few seconds at most) and tells whether it carried the command out.
  bool Append(const std::wstring& text) const;
  bool SetText(const std::wstring& text) const;
  bool Truncate(std::size_t length) const;
  bool Clear() const;
  // The stand-in answers, then handles no message for `ms` milliseconds.
  bool StopAnswering(unsigned ms) const;
  bool StartScript() const;
  bool StopScript() const;
  bool SetPace(unsigned ms, bool perWord = false) const;

 private:
  bool Send(std::uintptr_t command, const std::wstring& data = L"") const;

  std::wstring exe_;
  Process process_;
};

}  // namespace e2e
