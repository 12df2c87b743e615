// End to end: the fields' lights read from Corvane's window, and the logger catching up with the
// entry when its windows come back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "desk.h"
#include "user_input.h"
#include "entry/entry_view.h"
#include "ui/light_mark.h"
#include "ui/light_queries.h"
#include "wait.h"

namespace e2e {
namespace {

using corvane::entry::Light;
using corvane::ui::LightMark;

class LinkLights : public DeskTest {
 protected:
  LightMark MenuMarkOf(int command) const {
    return static_cast<LightMark>(SendMessageW(corvane_.Main(), corvane::ui::kQueryMenuMark, command, 0));
  }
  void TypeEntry() {
    Type(cv::kEdCallHRD, L"dl1abc");
    Type(cv::kEdNR1, L"011");
    Type(cv::kEdCallWKD, L"qq9");
    Type(cv::kEdNR2, L"7");
  }
  // Every logger control holds what its field shows.
  void ExpectLoggerMatchesFields() {
    for (int field : kFields) {
      for (int target : TargetsOf(field)) ExpectLoggerText(target, corvane_.Text(field));
    }
  }
};

// The listener types a whole entry before the logger runs (or while it is closed): each field shows
// that the logger does not hold it; once the logger is up it takes the whole entry without a key,
// and the heard number typed meanwhile is not replaced by the logger's empty control.
TEST_F(LinkLights, ALoggerStartedInTheMiddleOfAnEntryCatchesUp) {
  StartCorvane();
  for (int field : kFields) ExpectLight(field, Light::NeverPushed);
  TypeEntry();
  for (int field : kFields) ExpectLight(field, Light::NotDelivered);

  StartLogger();
  for (int field : kFields) ExpectLight(field, Light::Delivered);
  ExpectLoggerText(lg::kHeardCallsignId, L"DL1ABC");
  ExpectLoggerText(lg::kHeardNumberId, L"011");
  ExpectLoggerText(lg::kWorkedCallsignMemoId, L"QQ9");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"QQ9");
  ExpectLoggerText(lg::kWorkedNumberId, L"7");
  ExpectFieldText(cv::kEdNR1, L"011");
  ExpectLoggerMatchesFields();
  EXPECT_TRUE(logger_.ChangedDecoys().empty());
}

// The logger's user closes the new-QSO window in the middle of an entry and opens it again: the
// worked call's light says the logger lost it, the listener goes on typing meanwhile, and the new
// window gets the whole field back by itself.
TEST_F(LinkLights, ANewQsoWindowClosedAndReopenedGetsTheWorkedCallBack) {
  StartLogger();
  StartCorvane();
  TypeEntry();
  for (int field : kFields) ExpectLight(field, Light::Delivered);

  ASSERT_TRUE(logger_.CloseNewQso());
  ExpectLight(cv::kEdCallWKD, Light::NotDelivered);
  for (int field : {cv::kEdCallHRD, cv::kEdNR1, cv::kEdNR2}) ExpectLight(field, Light::Delivered);
  // Typing on at the end of the field while the window is away.
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdCallWKD), L""));
  PressKey(VK_END);
  TypeChars(L"/p");
  ExpectFieldText(cv::kEdCallWKD, L"QQ9/P");
  ExpectLight(cv::kEdCallWKD, Light::NotDelivered);

  ASSERT_TRUE(logger_.ReopenNewQso());
  ExpectLight(cv::kEdCallWKD, Light::Delivered);
  ExpectLoggerText(lg::kWorkedCallsignMemoId, L"QQ9/P");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"QQ9/P");
  ExpectLoggerMatchesFields();
  EXPECT_TRUE(corvane_.Running());
  ExpectNoMessageBox();
}

// A field's light takes neither room nor size: the window's client area stays as it was.
TEST_F(LinkLights, TheLightsKeepTheWindowsSizeAndTheMenuShowsItsMarks) {
  StartCorvane();
  RECT before{};
  GetClientRect(corvane_.Main(), &before);
  RECT fieldBefore{};
  GetWindowRect(corvane_.Control(cv::kEdCallHRD), &fieldBefore);
  Type(cv::kEdCallHRD, L"dl1abc");
  ExpectLight(cv::kEdCallHRD, Light::NotDelivered);
  RECT after{};
  GetClientRect(corvane_.Main(), &after);
  RECT fieldAfter{};
  GetWindowRect(corvane_.Control(cv::kEdCallHRD), &fieldAfter);
  EXPECT_EQ(after.right, 573);
  EXPECT_EQ(after.bottom, 100);
  EXPECT_TRUE(EqualRect(&fieldBefore, &fieldAfter));

  EXPECT_EQ(MenuMarkOf(cv::kMenuStartSkimmer), LightMark::Ring) << "CW Skimmer: unconnected";
  EXPECT_EQ(MenuMarkOf(cv::kMenuStartMrp40), LightMark::None) << "MRP40: not looked for yet";
}

}  // namespace
}  // namespace e2e
