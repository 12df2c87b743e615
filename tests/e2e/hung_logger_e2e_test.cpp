// A logger that has stopped responding must not freeze Corvane: its fields go on taking input.
#include "entry_fixture.h"
#include "wait.h"

namespace e2e {
namespace {

TEST_F(CorvaneWithLogger, FieldsKeepWorkingWhileTheLoggerHangs) {
  HWND control = logger_.TopWindow(lg::kControlClass);
  ASSERT_NE(control, nullptr);
  // Posted: a sent click would itself wait until the stand-in answers again.
  PostMessageW(control, WM_COMMAND, MAKEWPARAM(lg::kFreezeButtonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(logger_.ControlWindowItem(lg::kFreezeButtonId)));
  Settle();
  // Each keystroke pushes into the hung logger; with sends that waited for ever the first would
  // hold Corvane until the logger woke up, long after this test's deadline.
  Type(cv::kEdCallHRD, L"dl1");
  Type(cv::kEdNR1, L"5");
  DWORD_PTR ignored = 0;
  EXPECT_NE(SendMessageTimeoutW(corvane_.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 3000, &ignored), 0)
      << "Corvane's window does not answer";
  EXPECT_TRUE(corvane_.Running());
}

}  // namespace
}  // namespace e2e
