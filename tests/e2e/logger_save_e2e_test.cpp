// End to end: a logger whose save asks a question, takes its time, or stops answering; Corvane clears
// the fields only once the logger has saved, and keeps them when it cannot know that it has.
#include <gtest/gtest.h>

#include <windows.h>

#include "desk.h"
#include "message_box.h"
#include "save_mode.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

const std::wstring kEntry = L"DL1ABC | 599 | OK1XYZ | 012";

class LoggerSave : public DeskTest {
 protected:
  void FillAndPressEnter() {
    TypeEntry();
    ASSERT_FALSE(HasFailure());
    PressKey(VK_RETURN);
  }
  void ExpectNothingWrittenDuringTheSave() {
    for (const auto& line : logger_.ToolbarLog()) {
      EXPECT_EQ(line.find(L"during save"), std::wstring::npos) << Printable(line);
    }
  }
};

TEST_F(LoggerSave, ClearsArriveOnlyAfterTheLoggersQuestionIsAnswered) {
  StartLogger(L"/askonsave");
  StartCorvane();
  FillAndPressEnter();
  HWND question = WaitForMessageBox(logger_.ProcessId(), lg::kSaveQuestionTitle);
  ASSERT_TRUE(question) << "the stand-in asked no question";
  // While the logger asks, Corvane's entry and the logger's stay as they are.
  EXPECT_EQ(corvane_.Text(cv::kEdCallHRD), L"DL1ABC");
  EXPECT_EQ(logger_.TargetText(lg::kHeardCallsignId), L"DL1ABC");
  EXPECT_TRUE(Answers(corvane_.Main(), kFrozenAfterMs)) << "Corvane stopped painting and answering while the logger asked";

  ASSERT_TRUE(PressButton(question, IDYES));
  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); })) << "the logger saved nothing";
  EXPECT_EQ(logger_.SavedQsos(), std::vector<std::wstring>{kEntry});
  ExpectFieldsEmpty();
  ExpectLoggerEmpty();
  ExpectNothingWrittenDuringTheSave();
  ExpectNoMessageBox();
}

TEST_F(LoggerSave, ASlowSaveIsWaitedForWithoutAWarning) {
  StartLogger(L"/slowsave=3000");
  StartCorvane();
  FillAndPressEnter();
  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); })) << "the logger saved nothing";
  EXPECT_EQ(logger_.SavedQsos(), std::vector<std::wstring>{kEntry});
  ExpectFieldsEmpty();
  ExpectLoggerEmpty();
  ExpectNothingWrittenDuringTheSave();
  ExpectNoMessageBox();
}

TEST_F(LoggerSave, ASaveThatNeverAnswersKeepsTheFieldsAndSaysSo) {
  StartLogger(L"/slowsave=20000");
  StartCorvane();
  FillAndPressEnter();
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Warning");
  ASSERT_TRUE(box) << "Corvane did not tell the listener";
  EXPECT_EQ(MessageBoxText(box), L"Quorlog stopped answering during the save: the QSO may have been saved, so the "
                                 L"fields are kept. Check Quorlog's log before saving it again.");
  ASSERT_TRUE(PressOk(box));
  for (const auto& [field, text] : {std::pair{cv::kEdCallHRD, L"DL1ABC"}, {cv::kEdNR1, L"599"},
                                     {cv::kEdCallWKD, L"OK1XYZ"}, {cv::kEdNR2, L"012"}}) {
    EXPECT_EQ(corvane_.Text(field), text) << FieldName(field);
  }
  EXPECT_TRUE(Answers(corvane_.Main(), kFrozenAfterMs));
}

// The logger runs with its new-QSO window closed: there is no toolbar to press, so nothing is saved.
TEST_F(LoggerSave, ASaveWithTheNewQsoWindowClosedKeepsTheFieldsAndSaysSo) {
  StartLogger(L"/nonewqso");
  StartCorvane();
  FillAndPressEnter();
  ExpectSaveFoundNoLoggerAndKeptTheEntry();
  EXPECT_TRUE(logger_.SavedQsos().empty());
  // The logger's contest window still shows the entry: nothing was cleared.
  ExpectLoggerText(lg::kHeardCallsignId, L"DL1ABC");
}

}  // namespace
}  // namespace e2e
