// Polls a condition until it holds or a generous deadline passes: the only way these tests wait.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Generous because Wine on a loaded 2-core CI machine can be slow; nothing measures speed.
inline constexpr std::chrono::milliseconds kDeadline{10000};

template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds deadline = kDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Lets queued input and the messages it causes settle where a test checks that nothing happens.
inline void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(700)) {
  std::this_thread::sleep_for(time);
}

}  // namespace e2e
