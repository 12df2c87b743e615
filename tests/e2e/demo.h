// The demo mode of the driver: a short listener's session played through Corvane's real user interface.
#pragma once

#include <string>

namespace e2e {

// Starts the stand-in logger, then Corvane (its settings pointing at the stand-ins and a check file),
// from the paths the driver was given, each waited for by its windows and started again when they do
// not come. Then starts MRP40 and CW Skimmer from Corvane's menu, lays the desk out so that no window
// covers another, picks a QSO from the RX window and from a skimmer click, saves it, types the next one
// (its worked call picked from the Check window) while the logger's new-QSO window is closed and
// opened again, then lets MRP40 stop answering and CW Skimmer drop the link, and leaves pictures of
// each step and each light in `pictures` as BMP files. Gives the process exit code: 0 when every step
// was done.
int RunDemo(const std::wstring& pictures);
// The same start of the desk for a listener at a display; returns once Corvane has been closed.
int RunDesk();

}  // namespace e2e
