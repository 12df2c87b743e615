// The demo mode of the driver: a short listener's session played through Corvane's real user interface.
#pragma once

#include <string>

namespace e2e {

// With Corvane (its settings pointing at the stand-ins) and the stand-in logger running, as
// scripts/demo.sh starts them: starts MRP40 and CW Skimmer from Corvane's menu, picks a QSO from the
// RX window and from a skimmer click, saves it, and leaves pictures of each step in `pictures` as
// BMP files. Gives the process exit code: 0 when the QSO reached the logger's saved list.
int RunDemo(const std::wstring& pictures);

}  // namespace e2e
