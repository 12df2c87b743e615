// End to end: Corvane and the logger — a saved hide, the heard number copied back, saving when the logger closes.
#include <gtest/gtest.h>

#include <windows.h>

#include "desk.h"
#include "ini_file.h"
#include "text.h"
#include "overlap_watch.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

// The logger runs first; each test starts Corvane when its folder is ready.
class ShellWithLogger : public DeskTest {
 protected:
  void SetUp() override {
    StartLogger();
    contest_ = logger_.TopWindow(lg::kContestClass);
    ASSERT_TRUE(contest_ && IsWindowVisible(contest_)) << "the stand-in's contest window is not visible at start";
  }
  HWND contest_ = nullptr;  // found at start, before Corvane can hide it
};

class HideSaved : public ShellWithLogger, public testing::WithParamInterface<const char*> {};

TEST_P(HideSaved, HidesContestBeforeMainWindowShowsAndRestoresItOnClose) {
  ASSERT_TRUE(corvane_.WriteIni(std::string("[Main]\r\nHide=") + GetParam() + "\r\n"));
  OverlapWatch watch(contest_, Wide(cv::kMainClass));
  StartCorvane();
  ExpectContestVisible(false);
  watch.Stop();
  // The listener must never see the contest window beside Corvane's main window.
  EXPECT_TRUE(watch.SawSecondVisible());
  EXPECT_FALSE(watch.SawBothVisible()) << "Corvane's main window was shown while the contest window was visible";
  EXPECT_EQ(SendMessageW(corvane_.Control(cv::kCbHide), BM_GETCHECK, 0, 0), BST_CHECKED);

  CloseMainAndExpectExit();
  ExpectContestVisible(true);
  ExpectMainSaved(100, 100, L"1");
}

std::string HideName(const testing::TestParamInfo<const char*>& c) { return std::string("Hide") + c.param; }

INSTANTIATE_TEST_SUITE_P(AnyNonZero, HideSaved, testing::Values("1", "2"), HideName);

TEST_F(ShellWithLogger, HeardNumberIsCopiedCutToNineAndWrittenBack) {
  StartCorvane();
  logger_.SetTargetText(lg::kHeardNumberId, L"1234567890");
  EXPECT_TRUE(WaitUntil([&] { return corvane_.Text(cv::kEdNR1) == L"123456789"; }))
      << "Corvane's heard number shows \"" << Printable(corvane_.Text(cv::kEdNR1)) << "\"";
  EXPECT_TRUE(WaitUntil([&] { return logger_.TargetText(lg::kHeardNumberId) == L"123456789"; }))
      << "the logger's heard number holds \"" << Printable(logger_.TargetText(lg::kHeardNumberId)) << "\"";
}

// The stand-in's close button is covered by the logger-watch tests; here the window is closed as the
// logger's own close box does it, and what Corvane saves on the way out is checked.
TEST_F(ShellWithLogger, ContestWindowClosedMakesCorvaneSaveAndEnd) {
  StartCorvane();
  // Only once the watch has seen the contest window does its closing count.
  WaitUntilWatching();
  PostMessageW(contest_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(contest_); })) << "the stand-in kept its contest window";
  ASSERT_TRUE(corvane_.WaitForExit()) << "Corvane still runs after the contest window closed";
  ExpectSections({L"Main"});
  ExpectMainSaved(100, 100, L"0");
}

}  // namespace
}  // namespace e2e
