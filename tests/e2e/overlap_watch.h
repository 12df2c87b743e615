// Watches, from a thread of its own, whether two windows are ever visible at the same time.
#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

namespace e2e {

// Wine sends no show/hide events across processes, and starting a program waits until its window is
// up, so a second thread polls every millisecond or so instead. It catches any overlap longer than a few
// milliseconds, which is far shorter than any step of a start-up.
class OverlapWatch {
 public:
  // first: a fixed window; secondClass: a top-level class to look for (of any process) on each pass.
  OverlapWatch(HWND first, const wchar_t* secondClass);
  ~OverlapWatch() { Stop(); }
  OverlapWatch(const OverlapWatch&) = delete;
  OverlapWatch& operator=(const OverlapWatch&) = delete;

  void Stop();
  bool SawSecondVisible() const { return sawSecond_; }
  bool SawBothVisible() const { return sawBoth_; }

 private:
  HWND first_;
  const wchar_t* secondClass_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> sawSecond_{false};
  std::atomic<bool> sawBoth_{false};
  std::thread thread_;
};

}  // namespace e2e
