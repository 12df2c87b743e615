// End to end: Corvane keeping in step with the logger's contest window (hiding it, closing with it).
#include <gtest/gtest.h>

#include <windows.h>

#include "desk.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"

namespace e2e {
namespace {

// The watch looks for the contest window once a second, and closes Corvane when it is gone: six of
// its half-second ticks span at least two of those looks.
constexpr int kTicksOverTwoLooks = 6;

class LoggerWatch : public CorvaneWithLogger {
 protected:
  // Proof that Corvane's timers still run: a heard number the logger's user types is copied back.
  void ExpectCopiedBack(const std::wstring& number) {
    logger_.SetTargetText(lg::kHeardNumberId, number);
    EXPECT_TRUE(WaitUntil([&] { return corvane_.Text(cv::kEdNR1) == number; }))
        << "Corvane no longer copies the logger's heard number; it " << (corvane_.Running() ? "runs" : "has ended");
  }
  // Proof that `ticks` more watch ticks have run: each copies back a heard number changed after the
  // one before was copied.
  void WaitForWatchTicks(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) ExpectCopiedBack(L"5" + std::to_wstring(10 + tick));
  }
};

TEST_F(LoggerWatch, HideBoxHidesAndShowsTheContestWindowAndCorvaneStaysOpen) {
  WaitUntilWatching();
  HWND contest = logger_.TopWindow(lg::kContestClass);
  ASSERT_TRUE(Click(corvane_.Control(cv::kCbHide)));
  EXPECT_TRUE(WaitUntil([&] { return logger_.ContestStatus() == L"Contest window: hidden"; }))
      << Printable(logger_.ContestStatus());
  EXPECT_FALSE(IsWindowVisible(contest));
  // Hidden is not gone: the watch looks several times while the window is hidden, and Corvane goes on.
  WaitForWatchTicks(kTicksOverTwoLooks);
  ExpectCopiedBack(L"579");
  EXPECT_TRUE(corvane_.Running());

  ASSERT_TRUE(Click(corvane_.Control(cv::kCbHide)));
  EXPECT_TRUE(WaitUntil([&] { return logger_.ContestStatus() == L"Contest window: visible"; }))
      << Printable(logger_.ContestStatus());
  EXPECT_TRUE(IsWindowVisible(contest));
}

TEST_F(LoggerWatch, CorvaneClosesWhenTheContestWindowCloses) {
  WaitUntilWatching();
  ASSERT_TRUE(Click(logger_.ControlWindowItem(lg::kCloseContestButtonId)));
  ASSERT_TRUE(WaitUntil([&] { return logger_.ContestStatus() == L"Contest window: closed"; }));
  EXPECT_TRUE(WaitUntil([&] { return !corvane_.Running(); })) << "Corvane is still running";
}

}  // namespace
}  // namespace e2e
