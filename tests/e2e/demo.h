// The demo mode of the driver: fills a running Corvane's fields with sample text for a screenshot.
#pragma once

namespace e2e {

// Waits for Corvane's main window (started by scripts/demo.sh) and types into its four fields.
// Gives the process exit code: 0 when all four fields show their text.
int RunDemo();

}  // namespace e2e
