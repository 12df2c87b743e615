// End to end: "Start CW Skimmer" against the stand-in CW Skimmer's telnet server, the click popup,
// and the watchdog that drops the link when no program of the exact name runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "desk.h"
#include "message_box.h"
#include "skimmer_commands.h"
#include "text.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

// The click popup's commands, counted from the top without the separator.
enum PopupCommand { kHeard = 1, kNrHeard, kWorked, kNrWorked };

// What Corvane answers to the stand-in's WILL ECHO, DO TERMINAL-TYPE and SB TERMINAL-TYPE SEND.
constexpr char kAnswerBytes[] =
    "\xFF\xFD\x01"              // DO ECHO
    "\xFF\xFB\x18"              // WILL TERMINAL-TYPE
    "\xFF\xFA\x18\x00" "dumb"   // SB TERMINAL-TYPE IS dumb
    "\xFF\xF0";                 // SE
// Sized from the array: the zero byte of IS would end a plain string.
const std::string kNegotiationAnswers(kAnswerBytes, sizeof kAnswerBytes - 1);

class SkimmerLink : public DeskTest {
 protected:
  void StartCorvaneWithSkimmerPath(const std::wstring& path) {
    ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nCWSkimmer=" + Ascii(path) + "\r\n"));
    StartCorvane();
  }
  // A path where nothing is: Corvane says so, and then connects to whatever listens.
  void StartSkimmerFromAMissingPath() {
    corvane_.PostMenu(cv::kMenuStartSkimmer);
    HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Error!");
    ASSERT_TRUE(box) << "no missing-file box";
    EXPECT_EQ(MessageBoxText(box).rfind(L"Can not find file to run:", 0), 0u) << Printable(MessageBoxText(box));
    ASSERT_TRUE(PressOk(box));
  }
  void ExpectLoggedIn(SkimmerStandIn& skimmer) {
    EXPECT_TRUE(WaitUntil([&] { return skimmer.Login() == L"Q0QQ"; }))
        << "the stand-in's login shows \"" << Printable(skimmer.Login()) << "\"";
  }
  void ExpectClientGone(SkimmerStandIn& skimmer) {
    EXPECT_TRUE(WaitUntil([&] { return skimmer.ClientStatus().starts_with(L"Client closed"); }))
        << "the stand-in's client shows \"" << Printable(skimmer.ClientStatus()) << "\"";
  }
  std::wstring MissingPath() const { return corvane_.Folder() + L"\\nowhere\\CwSkimmer.exe"; }
};

TEST_F(SkimmerLink, StartCwSkimmerLaunchesItAndLogsInByteForByte) {
  const std::wstring path = corvane_.CopyInAs(SkimmerStandIn::DefaultExe(), L"CwSkimmer.exe");
  ASSERT_FALSE(path.empty());
  StartCorvaneWithSkimmerPath(path);
  corvane_.PostMenu(cv::kMenuStartSkimmer);
  ASSERT_TRUE(skimmer_.Adopt()) << "Corvane did not start the stand-in";
  ExpectLoggedIn(skimmer_);
  EXPECT_EQ(skimmer_.ReceivedBytes(), kNegotiationAnswers + "Q0QQ\r\n");
  EXPECT_EQ(skimmer_.TerminalType(), L"dumb");
}

// A server that never spoke telnet gets the CR of the login as CR LF: the line ends CR LF LF.
TEST_F(SkimmerLink, AServerWithoutNegotiationGetsTheLoginWithCrLfLf) {
  StartSkimmer(L"/nonegotiation");
  StartCorvaneWithSkimmerPath(MissingPath());
  StartSkimmerFromAMissingPath();
  ExpectLoggedIn(skimmer_);
  EXPECT_EQ(skimmer_.ReceivedBytes(), "Q0QQ\r\n\n");
}

TEST_F(SkimmerLink, AClickedNumberGoesToTheHeardNumberAndTheLoggerAsDigits) {
  StartLogger();
  StartSkimmer();
  StartCorvaneWithSkimmerPath(MissingPath());
  StartSkimmerFromAMissingPath();
  ExpectLoggedIn(skimmer_);
  ASSERT_TRUE(skimmer_.Click(L"5NN"));
  ChooseFromMenu(kNrHeard);
  ExpectFieldText(cv::kEdNR1, L"599");
  ExpectLoggerText(lg::kHeardNumberId, L"599");
  ASSERT_TRUE(skimmer_.Click(L"QQ9QQ/P"));
  ChooseFromMenu(kWorked);
  ExpectFieldText(cv::kEdCallWKD, L"QQ9QQ/P");
}

TEST_F(SkimmerLink, TheStandInsExitDropsTheLinkAndNothingReconnectsByItself) {
  StartMrp40();  // its questions count Corvane's ticks
  StartSkimmer();
  StartCorvaneWithSkimmerPath(MissingPath());
  StartSkimmerFromAMissingPath();
  ExpectLoggedIn(skimmer_);
  ASSERT_TRUE(skimmer_.Quit());
  StartSkimmer();
  // Five ticks with a server listening again: longer than two of the attempts' one-second pauses.
  WaitForDecoderTicks(5);
  EXPECT_EQ(skimmer_.Connections(), 0u) << "only \"Start CW Skimmer\" connects";
  StartSkimmerFromAMissingPath();
  ExpectLoggedIn(skimmer_);
}

// The watchdog looks for exactly "CwSkimmer.exe": a server run under any other name is dropped on
// the next tick, and the one of that name keeps its link.
TEST_F(SkimmerLink, TheWatchdogDropsTheLinkUnlessAProgramOfTheExactNameRuns) {
  StartMrp40();  // its questions count Corvane's ticks
  StartCorvaneWithSkimmerPath(MissingPath());
  SkimmerStandIn renamed(corvane_.CopyInAs(SkimmerStandIn::DefaultExe(), L"cwskimmer.exe"));
  ASSERT_TRUE(renamed.Start());
  StartSkimmerFromAMissingPath();
  ExpectClientGone(renamed);
  EXPECT_EQ(renamed.Connections(), 1u);
  renamed.End();

  StartSkimmer();
  StartSkimmerFromAMissingPath();
  ExpectLoggedIn(skimmer_);
  // The watchdog has looked at least twice since the login, the last look a tick ago.
  WaitForDecoderTicks(3);
  EXPECT_EQ(skimmer_.ClientStatus(), L"Logged in") << "the link was dropped with CwSkimmer.exe running";
}

TEST_F(SkimmerLink, CancellingTheAttemptsLeavesCorvaneWorkingAndUnconnected) {
  StartLogger();
  StartMrp40();  // its questions count Corvane's ticks
  StartCorvaneWithSkimmerPath(MissingPath());
  StartSkimmerFromAMissingPath();
  Type(cv::kEdCallHRD, L"qq1abc");  // the attempts do not hold up the fields
  ExpectLoggerText(lg::kHeardCallsignId, L"QQ1ABC");
  corvane_.PostMenu(cv::kMenuStartSkimmer);  // "Cancel CW Skimmer connection" while connecting
  StartSkimmer();
  // A tick comes only after the cancel posted before it; five of them with a server listening are
  // longer than two of the attempts' one-second pauses.
  WaitForDecoderTicks(5);
  EXPECT_EQ(skimmer_.Connections(), 0u) << "the attempts went on after the cancel";
  ExpectNoMessageBox();
  Type(cv::kEdNR1, L"5nn");
  ExpectFieldText(cv::kEdNR1, L"5NN");
}

// TCP glues and splits messages as it likes: a click still pops the menu up once and lands in its
// field, and the greeting is still answered once, however the stand-in cuts its sends.
struct CutCase {
  const char* name;
  const wchar_t* switches;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class SkimmerCutStream : public SkimmerLink, public testing::WithParamInterface<CutCase> {};

// Other cuts on every run, from the clock; CORVANE_CUT_SEED=<n> in the environment makes the cuts of
// seed n again.
unsigned CutSeed() {
  wchar_t given[32] = L"";
  if (GetEnvironmentVariableW(L"CORVANE_CUT_SEED", given, 32) > 0) return static_cast<unsigned>(std::wcstoul(given, nullptr, 10));
  return GetTickCount();
}

TEST_P(SkimmerCutStream, EachClickPopsUpOnceAndLandsInItsField) {
  // Printed before anything can hang, so that a test ended by its time limit can be replayed too.
  const unsigned seed = CutSeed();
  std::printf("[ cuts     ] seed %u: CORVANE_CUT_SEED=%u makes these cuts again\n", seed, seed);
  std::fflush(stdout);
  SCOPED_TRACE("stand-in started with " + Ascii(GetParam().switches) + " /seed=" + std::to_string(seed) +
               " (CORVANE_CUT_SEED=" + std::to_string(seed) + " replays it)");
  StartSkimmer(std::wstring(GetParam().switches) + L" /seed=" + std::to_wstring(seed));
  StartCorvaneWithSkimmerPath(MissingPath());
  StartSkimmerFromAMissingPath();
  ExpectLoggedIn(skimmer_);
  struct Click {
    const wchar_t* picked;
    int command;
    int field;
    const wchar_t* text;
  };
  const Click clicks[] = {
      {L"QQ9QQ/P", kHeard, cv::kEdCallHRD, L"QQ9QQ/P"},
      {L"5NN", kNrHeard, cv::kEdNR1, L"599"},
      {L"Q0XYZ", kWorked, cv::kEdCallWKD, L"Q0XYZ"},
      {L"TT7", kNrWorked, cv::kEdNR2, L"007"},
  };
  for (const Click& click : clicks) {
    ASSERT_TRUE(skimmer_.Click(click.picked));
    ChooseFromMenu(click.command);
    ExpectFieldText(click.field, click.text);
    ASSERT_FALSE(HasFailure()) << "clicked \"" << Ascii(click.picked) << "\"";
  }
  // A greeting after the last click is answered only once Corvane has read everything before it:
  // the proof that no line end or rest of a line that came later popped the menu up again.
  ASSERT_TRUE(skimmer_.SendRaw("Welcome back\r\n"));
  EXPECT_TRUE(WaitUntil([&] { return skimmer_.ReceivedBytes() == kNegotiationAnswers + "Q0QQ\r\nQ0QQ\r\n"; }))
      << "the stand-in received \"" << Printable(skimmer_.ReceivedLog()) << "\"";
  EXPECT_TRUE(VisibleTopWindows(L"#32768", corvane_.ProcessId()).empty()) << "a menu popped up again";
}

INSTANTIATE_TEST_SUITE_P(
    Sends, SkimmerCutStream,
    testing::Values(CutCase{"Glued", L"/glue"}, CutCase{"Split", L"/split"}, CutCase{"GluedAndSplit", L"/glue /split"}),
    [](const testing::TestParamInfo<CutCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace e2e
