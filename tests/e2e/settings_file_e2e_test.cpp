// End to end: corvane.ini beside the exe — defaults, stored positions, what closing writes, refused writes.
#include <gtest/gtest.h>

#include <windows.h>

#include "message_box.h"
#include "rx/rx_ids.h"
#include "desk.h"
#include "ini_file.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

using SettingsFile = DeskTest;


TEST_F(SettingsFile, WithNoFileStartsAtDefaultsAndClosingWritesOnlyMain) {
  StartCorvane();
  EXPECT_EQ(ReadText(corvane_.Main()), Wide(cv::kMainCaption));
  const POINT at = TopLeftOf(corvane_.Main());
  EXPECT_EQ(at.x, 100);
  EXPECT_EQ(at.y, 100);
  EXPECT_FALSE(IsWindowVisible(corvane_.Settings()));
  EXPECT_FALSE(IsWindowVisible(corvane_.Rx()));
  EXPECT_EQ(ReadText(corvane_.Rx()), Wide(corvane::rx::ids::kRxWindowCaption));

  CloseMainAndExpectExit();
  // The settings and RX windows were never closed, so their sections must not appear.
  ExpectSections({L"Main"});
  ExpectMainSaved(100, 100, L"0");
}

struct PositionCase {
  const char* name;
  const char* mainSection;  // the lines under [Main]
  int left, top;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

std::string PositionCaseName(const testing::TestParamInfo<PositionCase>& c) { return c.param.name; }

class StoredPosition : public DeskTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(StoredPosition, PlacesMainWindowAndIsSavedBackAsDecimal) {
  const PositionCase& c = GetParam();
  ASSERT_TRUE(corvane_.WriteIni(std::string("[Main]\r\n") + c.mainSection));
  StartCorvane();
  const POINT at = TopLeftOf(corvane_.Main());
  EXPECT_EQ(at.x, c.left);
  EXPECT_EQ(at.y, c.top);
  CloseMainAndExpectExit();
  ExpectMainSaved(c.left, c.top, L"0");
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, StoredPosition,
    testing::Values(PositionCase{"HexPrefixes", "Top=0x20\r\nLeft=$40\r\n", 64, 32},
                    PositionCase{"Negative", "Top=-12\r\nLeft=-40\r\n", -40, -12},
                    // A bad value falls back to its own default without touching the other key.
                    PositionCase{"TrailingUnitFallsBack", "Top=20px\r\nLeft=250\r\n", 250, 100}),
    PositionCaseName);

// As root, file permissions stop nothing; a folder in the file's place refuses every write.
class UnwritableSettings : public DeskTest {
 protected:
  void SetUp() override { StartLogger(); }
};

TEST_F(UnwritableSettings, CloseReportsTheFileAndKeepsEverythingAsItWas) {
  ASSERT_TRUE(corvane_.MakeIniAFolder());
  StartCorvane();
  HWND contest = logger_.TopWindow(lg::kContestClass);
  ASSERT_TRUE(Click(corvane_.Control(cv::kCbHide)));
  ExpectContestVisible(false);
  ASSERT_FALSE(HasFailure());

  HWND box = CloseIntoUnwritableBox();
  ASSERT_TRUE(box);
  EXPECT_TRUE(IsWindowVisible(corvane_.Main()));
  EXPECT_FALSE(IsWindowVisible(contest));

  ASSERT_TRUE(PressOk(box));
  // Proof that the abandoned close has run to its end: Corvane takes typing again.
  Type(cv::kEdCallHRD, L"g");
  ExpectLoggerText(lg::kHeardCallsignId, L"G");
  EXPECT_TRUE(corvane_.Running());
  EXPECT_TRUE(IsWindow(corvane_.Main()) && IsWindowVisible(corvane_.Main()));
  EXPECT_FALSE(IsWindowVisible(contest)) << "the close was abandoned, so the contest window stays hidden";
  ExpectNoMessageBox();
}

}  // namespace
}  // namespace e2e
