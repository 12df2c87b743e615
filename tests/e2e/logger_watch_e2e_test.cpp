// End to end: Corvane keeping in step with the logger's contest window (hiding it, closing with it).
#include <gtest/gtest.h>

#include <windows.h>

#include "desk.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"

namespace e2e {
namespace {

using LoggerWatch = CorvaneWithLogger;

TEST_F(LoggerWatch, HideBoxHidesAndShowsTheContestWindow) {
  HWND contest = logger_.TopWindow(lg::kContestClass);
  ASSERT_TRUE(Click(corvane_.Control(cv::kCbHide)));
  EXPECT_TRUE(WaitUntil([&] { return logger_.ContestStatus() == L"Contest window: hidden"; }))
      << Printable(logger_.ContestStatus());
  EXPECT_FALSE(IsWindowVisible(contest));
  ASSERT_TRUE(Click(corvane_.Control(cv::kCbHide)));
  EXPECT_TRUE(WaitUntil([&] { return logger_.ContestStatus() == L"Contest window: visible"; }))
      << Printable(logger_.ContestStatus());
  // Hiding is not the window going away: Corvane stays open.
  EXPECT_TRUE(corvane_.Running());
}

TEST_F(LoggerWatch, CorvaneClosesWhenTheContestWindowCloses) {
  WaitUntilWatching();
  ASSERT_TRUE(Click(logger_.ControlWindowItem(lg::kCloseContestButtonId)));
  ASSERT_TRUE(WaitUntil([&] { return logger_.ContestStatus() == L"Contest window: closed"; }));
  EXPECT_TRUE(WaitUntil([&] { return !corvane_.Running(); })) << "Corvane is still running";
}

}  // namespace
}  // namespace e2e
