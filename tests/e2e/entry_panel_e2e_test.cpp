// End to end: Corvane's four fields and their actions, seen in the stand-in logger's controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>

#include "desk.h"
#include "message_box.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

const std::wstring kPress = L"down wParam=0x0001 x=0 y=0";
const std::wstring kRelease = L"up wParam=0x0001 x=0 y=0";

std::string FieldParamName(const testing::TestParamInfo<int>& info) { return FieldName(info.param); }

// --- Typing: every field reaches its own logger controls, in upper case, and no others; in either
// layout of the logger's new-QSO window, where the worked call's controls sit in another panel.

struct TypingCase {
  int field;
  const wchar_t* loggerSwitches;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << FieldName(c.field) << " " << Ascii(c.loggerSwitches); }

std::string TypingCaseName(const testing::TestParamInfo<TypingCase>& info) {
  return FieldName(info.param.field) + (*info.param.loggerSwitches ? "InTheOtherLayout" : "");
}

std::vector<TypingCase> TypingCases() {
  std::vector<TypingCase> cases;
  for (int field : kFields) cases.push_back({field, L""});
  cases.push_back({cv::kEdCallWKD, L"/altlayout"});
  return cases;
}

class TypingReachesLogger : public DeskTest, public testing::WithParamInterface<TypingCase> {
 protected:
  void SetUp() override {
    StartLogger(GetParam().loggerSwitches);
    StartCorvane();
  }
};

TEST_P(TypingReachesLogger, UpperCasedInItsControlsOnly) {
  const int field = GetParam().field;
  Type(field, L"dl1abc");
  const std::vector<int> mine = TargetsOf(field);
  for (int target : kLoggerTargets) {
    const bool isMine = std::find(mine.begin(), mine.end(), target) != mine.end();
    ExpectLoggerText(target, isMine ? L"DL1ABC" : L"");
  }
  for (const auto& decoy : logger_.ChangedDecoys()) ADD_FAILURE() << "decoy written: " << Printable(decoy);
}

INSTANTIATE_TEST_SUITE_P(EachField, TypingReachesLogger, testing::ValuesIn(TypingCases()), TypingCaseName);

// --- Save: every way to save presses the logger's toolbar once and clears both sides.

enum class SaveBy { Button, EnterInWorkedNumber, EnterInWorkedCall };

struct SaveCase {
  const char* name;
  SaveBy trigger;
  const wchar_t* workedNumber;  // may stay empty: only the first three fields are required
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

std::string SaveCaseName(const testing::TestParamInfo<SaveCase>& info) { return info.param.name; }

class SaveQso : public CorvaneWithLogger, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveQso, PressesToolbarOnceThenClearsEverything) {
  const SaveCase& c = GetParam();
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  // The field that takes Enter is typed last, so that it has the focus.
  const bool enterInNumber = c.trigger == SaveBy::EnterInWorkedNumber;
  if (*c.workedNumber && !enterInNumber) Type(cv::kEdNR2, c.workedNumber);
  Type(cv::kEdCallWKD, L"ok1xyz");
  if (enterInNumber) Type(cv::kEdNR2, c.workedNumber);
  const std::wstring workedNumber = Upper(c.workedNumber);
  ASSERT_FALSE(HasFailure());

  if (c.trigger == SaveBy::Button) {
    ASSERT_TRUE(Click(corvane_.Control(cv::kBtnSaveQSO)));
  } else {
    PressKey(VK_RETURN);
  }

  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); }))
      << "the logger saved nothing; its toolbar log: " << Printable(logger_.ToolbarLogText());
  const std::vector<std::wstring> expectedSaved{L"DL1ABC | 599 | OK1XYZ | " + workedNumber};
  EXPECT_EQ(logger_.SavedQsos(), expectedSaved);
  ExpectFieldsEmpty();
  ExpectLoggerEmpty();
  ExpectFocusIn(cv::kEdCallHRD);
  // The clears come after the press, so with the logger emptied its toolbar log is complete.
  const std::vector<std::wstring> expectedLog{kPress, kRelease};
  EXPECT_EQ(logger_.ToolbarLog(), expectedLog);
  EXPECT_EQ(logger_.SavedQsos().size(), 1u);
  ExpectNoMessageBox();
}

INSTANTIATE_TEST_SUITE_P(
    EachTrigger, SaveQso,
    testing::Values(SaveCase{"ButtonWithoutWorkedNumber", SaveBy::Button, L""},
                    SaveCase{"ButtonWithWorkedNumber", SaveBy::Button, L"012"},
                    SaveCase{"EnterInWorkedNumber", SaveBy::EnterInWorkedNumber, L"01"},
                    SaveCase{"EnterInWorkedCall", SaveBy::EnterInWorkedCall, L"012"}),
    SaveCaseName);

// --- Save with a required value missing: a warning, and nothing reaches the logger.

class SaveWithMissingValue : public CorvaneWithLogger, public testing::WithParamInterface<int> {};

TEST_P(SaveWithMissingValue, WarnsAndLeavesEverythingAsItWas) {
  const int missing = GetParam();
  const std::pair<int, const wchar_t*> values[] = {
      {cv::kEdCallHRD, L"DL1ABC"}, {cv::kEdNR1, L"599"}, {cv::kEdNR2, L"012"}, {cv::kEdCallWKD, L"OK1XYZ"}};
  for (const auto& [field, text] : values) {
    if (field != missing) Type(field, text);
  }
  ASSERT_FALSE(HasFailure());

  ASSERT_TRUE(Click(corvane_.Control(cv::kBtnSaveQSO)));
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = FindMessageBox(corvane_.ProcessId(), L"Warning")); }))
      << "no \"Warning\" box";
  EXPECT_EQ(MessageBoxText(box), L"Please check all values.");
  ASSERT_TRUE(PressOk(box)) << "the box did not close on OK";

  // Proof that Corvane has gone on from the box: the missing value, typed now, reaches the logger.
  Type(missing, L"9");
  for (int target : TargetsOf(missing)) ExpectLoggerText(target, L"9");
  EXPECT_TRUE(logger_.ToolbarLog().empty()) << "toolbar got: " << Printable(logger_.ToolbarLog().front());
  EXPECT_TRUE(logger_.SavedQsos().empty());
  for (const auto& [field, text] : values) {
    const std::wstring kept = field == missing ? L"9" : text;
    EXPECT_EQ(corvane_.Text(field), kept) << FieldName(field);
    for (int target : TargetsOf(field)) EXPECT_EQ(logger_.TargetText(target), kept) << target;
  }
}

// --- The focus comes back with the window.

enum class Answer { Mouse, Keyboard, PostedOk };

std::string AnswerName(const testing::TestParamInfo<Answer>& info) {
  switch (info.param) {
    case Answer::Mouse: return "Mouse";
    case Answer::Keyboard: return "Keyboard";
    case Answer::PostedOk: return "PostedOk";
  }
  return "Unknown";
}

class FocusAfterTheWarning : public CorvaneWithLogger, public testing::WithParamInterface<Answer> {};

// However the warning is answered, the listener types on in the field where Enter was pressed.
TEST_P(FocusAfterTheWarning, TheFieldWhereEnterWasPressedTakesTheNextKey) {
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdCallWKD, L"ok1xyz");
  Type(cv::kEdNR2, L"01");
  ASSERT_FALSE(HasFailure());
  PressKey(VK_RETURN);
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Warning");
  ASSERT_TRUE(box) << "no \"Warning\" box";
  switch (GetParam()) {
    case Answer::Mouse: ASSERT_TRUE(PressOk(box)); break;
    case Answer::Keyboard: ASSERT_TRUE(PressEnterOn(box)); break;
    case Answer::PostedOk:
      // As another program answers it, with Corvane's window not necessarily in front.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
      ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box did not close";
      break;
  }
  ExpectFocusIn(cv::kEdNR2);
  // Straight on, as a listener does: a key that finds no focused field is lost.
  TypeChars(L"2");
  ExpectFieldText(cv::kEdNR2, L"012");
  ExpectLoggerText(lg::kWorkedNumberId, L"012");
}

INSTANTIATE_TEST_SUITE_P(EachWayOfAnswering, FocusAfterTheWarning,
                         testing::Values(Answer::Mouse, Answer::Keyboard, Answer::PostedOk), AnswerName);

// The listener works in another program, then clicks back on Corvane's window (not on a field): the
// field that had the focus has it again.
TEST_F(CorvaneWithLogger, FocusComesBackWhenTheListenerClicksBack) {
  Type(cv::kEdNR1, L"5");
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Click(logger_.Target(lg::kWorkedNumberId)));
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() != corvane_.Main(); })) << "Corvane stays in front";
  // Between "Clear" and "Save QSO", where the window shows only its background.
  const POINT bare{176, 84};
  // As for a field, a click that Wine dropped while still activating the logger is made again.
  bool back = false;
  for (int attempt = 0; !back && attempt < 3; ++attempt) {
    ASSERT_TRUE(ClickBareSpot(corvane_.Main(), bare)) << "Corvane's window is covered there";
    back = WaitUntil([&] { return GetForegroundWindow() == corvane_.Main(); }, std::chrono::seconds(3));
  }
  ASSERT_TRUE(back) << "the click did not activate Corvane";
  ExpectFocusIn(cv::kEdNR1);
  TypeChars(L"9");
  ExpectFieldText(cv::kEdNR1, L"59");
}

INSTANTIATE_TEST_SUITE_P(EachRequiredField, SaveWithMissingValue,
                         testing::Values(cv::kEdCallHRD, cv::kEdNR1, cv::kEdCallWKD), FieldParamName);

// --- Clearing: "Clear", Esc and a double-click.

class ClearingWithLogger : public CorvaneWithLogger {
 protected:
  void FillAll() {
    TypeEntry();
    ASSERT_FALSE(HasFailure());
  }
};

TEST_F(ClearingWithLogger, ClearButtonEmptiesFieldsAndLoggerWithoutSaving) {
  FillAll();
  ASSERT_TRUE(Click(corvane_.Control(cv::kBtnClear)));
  ExpectFieldsEmpty();
  // A save would have pressed the toolbar before these clears reached the logger.
  ExpectLoggerEmpty();
  EXPECT_TRUE(logger_.ToolbarLog().empty());
  EXPECT_TRUE(logger_.SavedQsos().empty());
}

TEST_F(ClearingWithLogger, EscClearsAndPutsTheFocusIntoHeardCall) {
  FillAll();  // leaves the focus in the worked number
  PressKey(VK_ESCAPE);
  ExpectFieldsEmpty();
  ExpectLoggerEmpty();
  ExpectFocusIn(cv::kEdCallHRD);
  // Where the next letter lands is what the listener sees of the focus.
  TypeChars(L"g");
  ExpectLoggerText(lg::kHeardCallsignId, L"G");
  EXPECT_EQ(corvane_.Text(cv::kEdCallHRD), L"G");
  EXPECT_TRUE(logger_.ToolbarLog().empty());
}

class DoubleClickClears : public ClearingWithLogger, public testing::WithParamInterface<int> {};

TEST_P(DoubleClickClears, ThatFieldAlone) {
  FillAll();
  const std::map<int, std::wstring> filled = {
      {cv::kEdCallHRD, L"DL1ABC"}, {cv::kEdNR1, L"599"}, {cv::kEdCallWKD, L"OK1XYZ"}, {cv::kEdNR2, L"012"}};
  ASSERT_TRUE(DoubleClick(corvane_.Control(GetParam())));
  for (const auto& [field, text] : filled) {
    const std::wstring expected = field == GetParam() ? L"" : text;
    EXPECT_TRUE(WaitUntil([&] { return corvane_.Text(field) == expected; }))
        << FieldName(field) << " shows \"" << Printable(corvane_.Text(field)) << "\"";
    for (int target : TargetsOf(field)) ExpectLoggerText(target, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(EachField, DoubleClickClears, testing::ValuesIn(kFields), FieldParamName);

// --- Without a logger: the fields work on their own and nothing complains.

TEST_F(CorvaneAlone, TabMovesThroughTheFourFieldsOnly) {
  ASSERT_TRUE(Click(corvane_.Control(cv::kEdCallHRD)));
  ExpectFocusIn(cv::kEdCallHRD);
  for (int next : {cv::kEdNR1, cv::kEdCallWKD, cv::kEdNR2, cv::kEdCallHRD}) {
    PressKey(VK_TAB);
    ExpectFocusIn(next);
  }
}

// With no logger the entry exists only in Corvane: a save keeps it and says why.
TEST_F(CorvaneAlone, TypingWorksWithNoLoggerRunningAndSaveKeepsTheEntry) {
  TypeEntry();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Click(corvane_.Control(cv::kBtnSaveQSO)));
  ExpectSaveFoundNoLoggerAndKeptTheEntry();
  EXPECT_TRUE(corvane_.Running());
}

}  // namespace
}  // namespace e2e
