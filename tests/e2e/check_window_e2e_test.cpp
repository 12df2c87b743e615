// End to end: the check file set through corvane.ini or the settings window, the Check window's two
// lists read back from this process while partial calls are typed, a call picked by a click or by
// Enter into the field and the logger, the status line, and nothing at all with no file set.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "check/check_ids.h"
#include "desk.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

namespace ck = corvane::check::ids;
using Rows = std::vector<std::wstring>;

const char kCheckFile[] = "# A check file of the test's own\r\nQ0XYZ\r\nQ0XYW\r\nQ0XZZ\r\nQ1XYZ\r\nq0xay\r\n"
                          "Q0ABC\r\nQQ9QQ\r\nDL1ABC\r\n";
constexpr wchar_t kCalls[] = L"8 calls in the check file";
// Below the main window, so that it covers none of the fields.
const char kCheckWindowAt[] = "[CheckWindow]\r\nTop=330\r\nLeft=100\r\n";

std::string Shown(const Rows& rows) {
  std::string shown;
  for (const std::wstring& row : rows) shown += Printable(row) + " ";
  return shown;
}

class CheckDesk : public DeskTest {
 protected:
  std::wstring CheckFilePath() const { return corvane_.Folder() + L"\\check.scp"; }
  void WriteCheckFile() {
    std::ofstream(CheckFilePath().c_str(), std::ios::binary) << kCheckFile;
  }
  HWND Containing() const { return FindDescendantById(corvane_.Check(), ck::kLbContaining); }
  HWND OneOff() const { return FindDescendantById(corvane_.Check(), ck::kLbOneOff); }
  std::wstring Status() const { return ReadText(FindDescendantById(corvane_.Check(), ck::kLblStatus)); }

  // The listener opens the menu bar from the keyboard and goes right to "Check". Where it stands
  // comes from the bar's table.
  void ChooseCheckFromTheMenuBar() {
    const auto& bar = corvane::app::kMainMenu;
    const auto check =
        std::find_if(bar.begin(), bar.end(), [](const auto& item) { return item.id == cv::kMenuCheck; });
    ASSERT_NE(check, bar.end()) << "the menu bar has no Check";
    PressKey(VK_F10);
    for (auto item = bar.begin(); item != check; ++item) PressKey(VK_RIGHT);
    PressKey(VK_RETURN);
  }
  void ShowCheckWindow(int typingIn) {
    ChooseCheckFromTheMenuBar();
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Check()) != FALSE; })) << "the Check window stays hidden";
    ExpectFocusIn(typingIn);
  }
  void ExpectLists(const Rows& containing, const Rows& oneOff, const std::wstring& typed) {
    EXPECT_TRUE(WaitUntil([&] {
      return ListBoxRows(Containing()) == containing && ListBoxRows(OneOff()) == oneOff;
    }))
        << "for " << Printable(typed) << " the lists hold " << Shown(ListBoxRows(Containing())) << "and "
        << Shown(ListBoxRows(OneOff()));
  }
  void ExpectStatus(const std::wstring& line) {
    EXPECT_TRUE(WaitUntil([&] { return Status() == line; })) << "the status line reads \"" << Printable(Status()) << "\"";
  }
  // The last key's look-up is posted, and Corvane takes what is posted before the next key: once
  // Home has moved the caret to the field's start, the look-up has run.
  void WaitUntilLookedUp() {
    PressKey(VK_HOME);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(corvane_.Control(cv::kEdCallHRD), EM_GETSEL, 0, 0) == 0; }))
        << "the field took no Home";
  }
};

// A check file of the test's own, set in corvane.ini as a listener sets it.
class CheckWindow : public CheckDesk {
 protected:
  void SetUp() override {
    StartLogger();
    WriteCheckFile();
    ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nCheckFile=" + Ascii(CheckFilePath()) + "\r\n" + kCheckWindowAt));
    StartCorvane();
  }
};

TEST_F(CheckWindow, TheListsFollowPartialCallsAndAClickPutsTheCallIntoTheFieldAndTheLogger) {
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdCallHRD), L""));
  ShowCheckWindow(cv::kEdCallHRD);
  ExpectStatus(kCalls);
  const struct {
    const wchar_t* typed;
    Rows containing, oneOff;
  } steps[] = {
      {L"q", {}, {}},
      {L"0", {L"Q0ABC", L"Q0XAY", L"Q0XYW", L"Q0XYZ", L"Q0XZZ"}, {}},
      {L"xy", {L"Q0XYW", L"Q0XYZ"}, {L"Q0XAY"}},
      {L"z", {L"Q0XYZ"}, {L"Q0XYW", L"Q0XZZ", L"Q1XYZ"}},
  };
  std::wstring typed;
  for (const auto& step : steps) {
    Append(cv::kEdCallHRD, step.typed);
    typed += Upper(step.typed);
    ExpectLoggerText(lg::kHeardCallsignId, typed);
    ExpectLists(step.containing, step.oneOff, typed);
  }
  ExpectStatus(kCalls);

  ASSERT_TRUE(ClickAt(OneOff(), PointOnListRow(OneOff(), 2)));
  ExpectFieldText(cv::kEdCallHRD, L"Q1XYZ");
  ExpectLoggerText(lg::kHeardCallsignId, L"Q1XYZ");
  ExpectLists({L"Q1XYZ"}, {L"Q0XYZ"}, L"the call picked");
  ExpectFocusIn(cv::kEdCallHRD);

  // Typed on at once: a complete call that neither list holds.
  PressKey(VK_ESCAPE);
  ExpectFieldText(cv::kEdCallHRD, L"");
  TypeChars(L"k1abc");
  ExpectFieldText(cv::kEdCallHRD, L"K1ABC");
  ExpectLists({}, {}, L"K1ABC");
  ExpectStatus(L"not in the check file");
}

TEST_F(CheckWindow, EnterOnTheSelectedRowPutsTheCallIntoTheWorkedCall) {
  Type(cv::kEdCallWKD, L"q0xy");
  ShowCheckWindow(cv::kEdCallWKD);
  ExpectLists({L"Q0XYW", L"Q0XYZ"}, {L"Q0XAY"}, L"Q0XY");
  // The listener brings the Check window to the front: the keyboard goes to its first list.
  ASSERT_TRUE(BringToFront(corvane_.Check()));
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindowOf(Containing()) == Containing(); })) << "no list has the keyboard";
  PressKey(VK_DOWN);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Containing(), LB_GETCURSEL, 0, 0) == 1; }));
  EXPECT_EQ(corvane_.Text(cv::kEdCallWKD), L"Q0XY") << "moving through the list picks nothing";
  PressKey(VK_RETURN);
  ExpectFieldText(cv::kEdCallWKD, L"Q0XYZ");
  ExpectLoggerText(lg::kWorkedCallsignMemoId, L"Q0XYZ");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"Q0XYZ");
  ExpectFocusIn(cv::kEdCallWKD);
  ExpectNoMessageBox();
}

// Some contest rules forbid the help: without a file nothing shows, until the listener sets one.
class CheckFileChosen : public CheckDesk {
 protected:
  void SetUp() override {
    StartLogger();
    WriteCheckFile();
    ASSERT_TRUE(corvane_.WriteIni(kCheckWindowAt));
    StartCorvane();
  }
};

TEST_F(CheckFileChosen, NothingShowsWithoutAFileAndTheFileSetInSettingsWorksFromItsClose) {
  Type(cv::kEdCallHRD, L"q0xyz");
  ChooseCheckFromTheMenuBar();
  ExpectFocusIn(cv::kEdCallHRD);
  // A character typed after the menu's keys reaches the field once the menu is done with them.
  TypeChars(L"x");
  ExpectFieldText(cv::kEdCallHRD, L"Q0XYZX");
  PressKey(VK_BACK);
  ExpectFieldText(cv::kEdCallHRD, L"Q0XYZ");
  EXPECT_FALSE(IsWindowVisible(corvane_.Check())) << "the Check window shows with no file set";
  EXPECT_EQ(ListBoxRows(Containing()), Rows{});
  EXPECT_EQ(ListBoxRows(OneOff()), Rows{});
  EXPECT_EQ(Status(), L"");

  corvane_.PostMenu(cv::kMenuSettings);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Settings()) != FALSE; }));
  HWND field = corvane_.SettingsControl(cv::kEdPathCheckFile);
  ASSERT_TRUE(TypeInto(field, CheckFilePath()));
  ASSERT_TRUE(WaitUntil([&] { return ReadText(field) == CheckFilePath(); }));
  corvane_.PostClose(corvane_.Settings());
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(corvane_.Settings()); }));
  EXPECT_EQ(Ini(L"Settings", L"CheckFile"), CheckFilePath());

  // No restart: the call typed before is looked up as soon as the file is read.
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdCallHRD), L""));
  ShowCheckWindow(cv::kEdCallHRD);
  ExpectStatus(kCalls);
  ExpectLists({L"Q0XYZ"}, {L"Q0XYW", L"Q0XZZ", L"Q1XYZ"}, L"Q0XYZ");
}

class CheckFileMissing : public CheckDesk {
 protected:
  void SetUp() override {
    ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nCheckFile=" + Ascii(CheckFilePath()) + "\r\n" + kCheckWindowAt));
    StartCorvane();
  }
};

TEST_F(CheckFileMissing, IsOneLineInTheWindowWhateverIsTyped) {
  Type(cv::kEdCallHRD, L"q0");
  ShowCheckWindow(cv::kEdCallHRD);
  ExpectStatus(L"Check file not found: " + CheckFilePath());
  Append(cv::kEdCallHRD, L"xyz");
  WaitUntilLookedUp();
  EXPECT_EQ(ListBoxRows(Containing()), Rows{});
  EXPECT_EQ(Status(), L"Check file not found: " + CheckFilePath());
  ExpectNoMessageBox();

  // Written meanwhile: read within a tick or two, and the call typed is looked up.
  WriteCheckFile();
  ExpectStatus(kCalls);
  ExpectLists({L"Q0XYZ"}, {L"Q0XYW", L"Q0XZZ", L"Q1XYZ"}, L"Q0XYZ");
}

}  // namespace
}  // namespace e2e
