// End to end: a logger that stops taking messages for a while. What the listener does meanwhile
// reaches it once it answers again, Corvane keeps answering, and Save saves what the fields show.
#include <gtest/gtest.h>

#include <windows.h>

#include "desk.h"
#include "message_box.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

// Long enough for Windows (and Wine) to deem the stand-in hung: about five seconds without a message.
constexpr unsigned kPastHungMs = 9000;
constexpr unsigned kBriefStallMs = 3000;

class StalledLogger : public DeskTest {
 protected:
  void SetUp() override {
    StartLogger();
    StartCorvane();
    TypeEntry();
    ExpectLoggerText(lg::kWorkedNumberId, L"012");
  }
  HWND Control() const { return logger_.TopWindow(lg::kControlClass); }
  // The stand-in takes no message for that long from now.
  void StallLogger(unsigned ms) {
    PostMessageW(Control(), lg::kStallMessage, ms, 0);
    ASSERT_TRUE(WaitUntil([&] { return !Answers(Control(), 100); })) << "the stand-in did not stop answering";
  }
  void WaitUntilTheLoggerAnswers() {
    ASSERT_TRUE(WaitUntil([&] { return Answers(Control(), 100); }, std::chrono::seconds(30)))
        << "the stand-in did not wake";
  }
  void ExpectLoggerHoldsTheFields() {
    ExpectLoggerText(lg::kHeardCallsignId, corvane_.Text(cv::kEdCallHRD));
    ExpectLoggerText(lg::kHeardNumberId, corvane_.Text(cv::kEdNR1));
    ExpectLoggerText(lg::kWorkedCallsignMemoId, corvane_.Text(cv::kEdCallWKD));
    ExpectLoggerText(lg::kWorkedCallsignEditId, corvane_.Text(cv::kEdCallWKD));
    ExpectLoggerText(lg::kWorkedNumberId, corvane_.Text(cv::kEdNR2));
  }
};

TEST_F(StalledLogger, TypingBeforeAndAfterTheLoggerIsDeemedHungReachesItWhenItWakes) {
  StallLogger(kPastHungMs);
  Append(cv::kEdCallHRD, L"/p");
  Append(cv::kEdNR1, L"9");  // the logger's control still holds 599: it must not come back
  HWND contest = logger_.TopWindow(lg::kContestClass);
  ASSERT_TRUE(WaitUntil([&] { return IsHungAppWindow(contest) != FALSE; }, std::chrono::seconds(20)))
      << "the stand-in was never deemed hung";
  Append(cv::kEdCallWKD, L"/m");
  EXPECT_TRUE(Answers(corvane_.Main(), kFrozenAfterMs)) << "Corvane's window does not answer";
  WaitUntilTheLoggerAnswers();
  ExpectLoggerHoldsTheFields();
  ExpectFieldText(cv::kEdCallHRD, L"DL1ABC/P");
  ExpectFieldText(cv::kEdNR1, L"5999");
  ExpectFieldText(cv::kEdCallWKD, L"OK1XYZ/M");
  ExpectNoMessageBox();
}

TEST_F(StalledLogger, EscWhileTheLoggerIsBusyEmptiesItOnceItWakes) {
  StallLogger(kBriefStallMs);
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdNR2), L""));
  PressKey(VK_ESCAPE);
  ExpectFieldsEmpty();
  EXPECT_TRUE(Answers(corvane_.Main(), kFrozenAfterMs)) << "Corvane's window does not answer";
  WaitUntilTheLoggerAnswers();
  ExpectLoggerEmpty();
  ExpectFieldsEmpty();
}

TEST_F(StalledLogger, SaveAfterTheLoggerWakesSavesExactlyWhatTheFieldsShow) {
  StallLogger(kBriefStallMs);
  Append(cv::kEdNR2, L"3");
  Append(cv::kEdCallHRD, L"/p");
  WaitUntilTheLoggerAnswers();
  ExpectLoggerHoldsTheFields();
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdNR2), L""));
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); })) << "the logger saved nothing";
  EXPECT_EQ(logger_.SavedQsos(), std::vector<std::wstring>{L"DL1ABC/P | 599 | OK1XYZ | 0123"});
  ExpectFieldsEmpty();
  ExpectNoMessageBox();
}

TEST_F(StalledLogger, SaveDuringTheStallSavesNothingAndKeepsTheFields) {
  StallLogger(kBriefStallMs);
  Append(cv::kEdNR2, L"3");
  PressKey(VK_RETURN);
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Warning");
  ASSERT_TRUE(box) << "Corvane did not tell the listener";
  EXPECT_EQ(MessageBoxText(box), L"Quorlog does not hold the whole entry yet (a field's frame is not green): "
                                 L"nothing was saved, and the fields are kept.");
  ASSERT_TRUE(PressOk(box));
  ExpectFieldText(cv::kEdNR2, L"0123");
  WaitUntilTheLoggerAnswers();
  ExpectLoggerHoldsTheFields();
  EXPECT_TRUE(logger_.SavedQsos().empty());
}

}  // namespace
}  // namespace e2e
