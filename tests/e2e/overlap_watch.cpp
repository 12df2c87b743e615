// Watches, from a thread of its own, whether two windows are ever visible at the same time.
#include "overlap_watch.h"

#include <vector>

#include "window_lookup.h"

namespace e2e {

OverlapWatch::OverlapWatch(HWND first, const wchar_t* secondClass) : first_(first), secondClass_(secondClass) {
  thread_ = std::thread([this] {
    while (!stop_) {
      // The second window is read before the first: when the first is hidden before the second is
      // shown, no pass can see both, however the two threads interleave.
      HWND second = FindTopWindow(secondClass_);
      const bool secondVisible = second && IsWindowVisible(second);
      if (secondVisible) {
        sawSecond_ = true;
        if (IsWindowVisible(first_)) sawBoth_ = true;
      }
      Sleep(1);
    }
  });
}

void OverlapWatch::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace e2e
