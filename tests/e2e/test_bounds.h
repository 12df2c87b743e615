// What every test of a Wine driver runs within: a time limit, and a job object that holds every
// program the test started (and every program those started in turn), all ended with the test.
#pragma once

#include <windows.h>

#include <chrono>

namespace e2e {

// Far above what any test takes on a loaded machine, yet a hang costs its ctest entry minutes, not
// CI its whole run.
inline constexpr std::chrono::seconds kTestTimeLimit{90};

// The driver's exit code when a test ran past its limit.
inline constexpr int kTimeLimitExitCode = 3;

// Registers the bounds with GoogleTest: call once, after InitGoogleTest. A test that runs past the
// limit is named, its programs are ended, and the driver exits at once with kTimeLimitExitCode.
void BoundEveryTest(std::chrono::seconds limit = kTestTimeLimit);

// Puts a program into the running test's job; false outside a test, or when the system refused.
bool JoinTestJob(HANDLE process);

// False when a program that a test started outlived it (each is reported where it was found).
bool NoProgramOutlivedItsTest();

}  // namespace e2e
