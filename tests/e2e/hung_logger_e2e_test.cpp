// A logger that has stopped responding must not freeze Corvane: its fields go on taking input.
#include "desk.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

using HungLogger = CorvaneWithLogger;

TEST_F(HungLogger, FieldsKeepWorkingWhileTheLoggerHangs) {
  HWND control = logger_.TopWindow(lg::kControlClass);
  ASSERT_NE(control, nullptr);
  // Posted: a sent click would itself wait until the stand-in answers again.
  PostMessageW(control, WM_COMMAND, MAKEWPARAM(lg::kFreezeButtonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(logger_.ControlWindowItem(lg::kFreezeButtonId)));
  ASSERT_TRUE(WaitUntil([&] { return !Answers(control, 100); })) << "the stand-in did not stop answering";
  // Each keystroke pushes into the hung logger; with sends that waited for ever the first would
  // hold Corvane until the logger woke up, long after this test's deadline.
  Type(cv::kEdCallHRD, L"dl1");
  Type(cv::kEdNR1, L"5");
  EXPECT_TRUE(Answers(corvane_.Main(), kFrozenAfterMs)) << "Corvane's window does not answer";
  EXPECT_TRUE(corvane_.Running());
}

}  // namespace
}  // namespace e2e
