// Polls a condition until it holds or a generous deadline passes: the only way these tests wait.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Generous because Wine on a loaded 2-core CI machine can be slow; nothing measures speed.
inline constexpr std::chrono::milliseconds kDeadline{10000};

// A program's start under Wine: a loaded machine has taken over 10 s to bring a window up.
inline constexpr std::chrono::milliseconds kStartDeadline{30000};

// How long Corvane's window may take to answer or repaint before a test calls it frozen. The freezes
// the tests look for last as long as what caused them (a logger or decoder that stopped answering for
// 15 s or more, a flood, a question nobody answers), so this fails only for those, never for a
// loaded machine.
inline constexpr unsigned kFrozenAfterMs = 5000;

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
