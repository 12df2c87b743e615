// End to end: the other programs misbehaving, and a settings file that refuses writes. Corvane must
// neither crash nor freeze, keep what it holds, and show no message of its own making.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "desk.h"
#include "message_box.h"
#include "skimmer_commands.h"
#include "text.h"
#include "ui/light_mark.h"
#include "ui/light_queries.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

namespace sk = standin_skimmer;

// A live window answers and repaints within this even on a loaded machine; a frozen one stays frozen
// for as long as the logger hangs (20 s) or the flood runs.
constexpr DWORD kLivelyMs = kFrozenAfterMs;

// The flood is known to run past the first of these, and the memory is compared after the second:
// some four seconds of spots here, far more than anything Corvane may hold.
constexpr unsigned long long kFloodUnderWay = 1ull << 20;
constexpr unsigned long long kFlooded = 64ull << 20;

// The click popup's commands, counted from the top without the separator.
enum PopupCommand { kHeard = 1, kNrHeard, kWorked, kNrWorked };

// What Corvane answers to the stand-in's WILL ECHO, DO TERMINAL-TYPE and SB TERMINAL-TYPE SEND.
constexpr char kAnswerBytes[] = "\xFF\xFD\x01" "\xFF\xFB\x18" "\xFF\xFA\x18\x00" "dumb" "\xFF\xF0";
const std::string kNegotiationAnswers(kAnswerBytes, sizeof kAnswerBytes - 1);

// Invalidates the window and its controls; true once the window thread has painted them all again.
bool Repaints(HWND window, HWND control) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return WaitUntil([&] { return !GetUpdateRect(window, nullptr, FALSE) && !GetUpdateRect(control, nullptr, FALSE); },
                   std::chrono::milliseconds(kLivelyMs));
}

bool HasPopupMenu(DWORD processId) { return !VisibleTopWindows(L"#32768", processId).empty(); }

std::string FileBytes(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FaultsDesk : public DeskTest {
 protected:
  // Typing goes on and the window keeps answering and painting: what the listener sees of a live program.
  void ExpectLively(int field, const std::wstring& more) {
    Append(field, more);
    EXPECT_TRUE(Answers(corvane_.Main(), kLivelyMs)) << "Corvane's window does not answer";
    EXPECT_TRUE(Repaints(corvane_.Main(), corvane_.Control(field))) << "Corvane's window does not repaint";
    EXPECT_TRUE(corvane_.Running());
  }
};

// --- The logger.

class FaultsLogger : public FaultsDesk {
 protected:
  void SetUp() override {
    StartLogger();
    StartCorvane();
  }
};

// The pushes into a logger that has stopped answering each wait a while: between them the window
// must still paint, not only answer the messages sent to it.
TEST_F(FaultsLogger, TheWindowRepaintsBetweenKeystrokesWhileTheLoggerHangs) {
  HWND control = logger_.TopWindow(lg::kControlClass);
  ASSERT_NE(control, nullptr);
  PostMessageW(control, WM_COMMAND, MAKEWPARAM(lg::kFreezeButtonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(logger_.ControlWindowItem(lg::kFreezeButtonId)));
  ASSERT_TRUE(WaitUntil([&] { return !Answers(control, 100); })) << "the stand-in did not stop answering";
  for (wchar_t c : std::wstring(L"qq9qq")) ExpectLively(cv::kEdCallHRD, std::wstring(1, c));
  ExpectFieldText(cv::kEdCallHRD, L"QQ9QQ");
  ExpectNoMessageBox();
}

// The logger closes and opens its new-QSO window between entries, and its user may close it at any
// time; Corvane keeps no handle of it, so the next keystroke finds whatever window is there now.
TEST_F(FaultsLogger, AReopenedNewQsoWindowGetsTheWholeFieldWithTheNextKeystroke) {
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  Type(cv::kEdCallWKD, L"qq9");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"QQ9");
  HWND first = logger_.TopWindow(lg::kNewQsoClass);

  ASSERT_TRUE(logger_.ReopenNewQso()) << "the stand-in did not open a new new-QSO window";
  EXPECT_FALSE(IsWindow(first));
  Append(cv::kEdCallWKD, L"q");
  ExpectLoggerText(lg::kWorkedCallsignMemoId, L"QQ9Q");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"QQ9Q");

  // Gone for a keystroke, then back: the keystroke meanwhile is kept and arrives with the next one.
  ASSERT_TRUE(logger_.CloseNewQso());
  Append(cv::kEdCallWKD, L"/");
  ASSERT_TRUE(logger_.ReopenNewQso());
  Append(cv::kEdCallWKD, L"p");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"QQ9Q/P");

  ExpectContestVisible(true);
  EXPECT_TRUE(corvane_.Running()) << "the contest window stayed, so Corvane must stay too";
  ExpectNoMessageBox();
  // The save goes to the new window's toolbar and takes the whole entry.
  Type(cv::kEdNR2, L"012");
  ASSERT_FALSE(HasFailure());
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); })) << "the logger saved nothing";
  EXPECT_EQ(logger_.SavedQsos(), std::vector<std::wstring>{L"DL1ABC | 599 | QQ9Q/P | 012"});
  ExpectFieldsEmpty();
}

// --- CW Skimmer.

class FaultsSkimmer : public FaultsDesk {
 protected:
  // Corvane connects through "Start CW Skimmer" with a path where nothing is, past its missing-file box.
  void StartCorvaneAndConnect() {
    const std::string missing = Ascii(corvane_.Folder()) + "\\nowhere\\CwSkimmer.exe";
    ASSERT_TRUE(corvane_.WriteIni("[Settings]\r\nCWSkimmer=" + missing + "\r\n"));
    StartCorvane();
    corvane_.PostMenu(cv::kMenuStartSkimmer);
    HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Error!");
    ASSERT_TRUE(box) << "no missing-file box";
    ASSERT_TRUE(PressOk(box));
  }
  void ExpectLoggedIn() {
    ASSERT_TRUE(WaitUntil([&] { return skimmer_.Login() == L"Q0QQ"; }))
        << "the stand-in's login shows \"" << Printable(skimmer_.Login()) << "\"";
  }
  unsigned long long SentCount() const {
    const std::wstring text = ReadText(FindDescendantById(skimmer_.MainWindow(), sk::kSentCountId));
    const std::size_t colon = text.find(L':');
    return colon == std::wstring::npos ? 0 : std::wcstoull(text.c_str() + colon + 1, nullptr, 10);
  }
  std::size_t PeakWorkingSet() const {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, corvane_.ProcessId());
    if (!process) return 0;
    const bool read = GetProcessMemoryInfo(process, &counters, sizeof counters) != FALSE;
    CloseHandle(process);
    return read ? counters.PeakWorkingSetSize : 0;
  }
};

TEST_F(FaultsSkimmer, AFloodLeavesCorvaneWorkingAndItsMemoryBounded) {
  StartLogger();
  StartSkimmer();
  StartCorvaneAndConnect();
  ExpectLoggedIn();
  const std::size_t peakBefore = PeakWorkingSet();
  ASSERT_NE(peakBefore, 0u) << "Corvane's memory counters cannot be read";
  ASSERT_TRUE(skimmer_.SetMode(sk::kModeFlood, true));
  ASSERT_TRUE(WaitUntil([&] { return SentCount() >= kFloodUnderWay; })) << "the flood did not start";
  for (wchar_t c : std::wstring(L"qq9qq")) ExpectLively(cv::kEdCallHRD, std::wstring(1, c));
  ExpectLoggerText(lg::kHeardCallsignId, L"QQ9QQ");
  ASSERT_TRUE(WaitUntil([&] { return SentCount() >= kFlooded; }, std::chrono::seconds(60)))
      << "the flood reached only " << SentCount() << " bytes";
  ExpectNoMessageBox();
  const std::size_t peakAfter = PeakWorkingSet();
  ASSERT_TRUE(skimmer_.SetMode(sk::kModeFlood, false));

  // One click, right behind the flood's last lines and likely read with them.
  ASSERT_TRUE(skimmer_.Click(L"QQ9QQ/P"));
  ChooseFromMenu(kWorked);
  ExpectFieldText(cv::kEdCallWKD, L"QQ9QQ/P");
  ExpectFieldText(cv::kEdCallHRD, L"QQ9QQ");
  // Spots are read and dropped: what stays in memory must not grow with what went by.
  EXPECT_LT(peakAfter - peakBefore, std::size_t{16} << 20)
      << "the peak working set grew from " << peakBefore << " to " << peakAfter << " bytes";
}

TEST_F(FaultsSkimmer, AServerThatNeverGreetsGetsNoLoginAndClicksStillWork) {
  StartSkimmer(L"/nogreet");
  StartCorvaneAndConnect();
  ASSERT_TRUE(WaitUntil([&] { return skimmer_.ReceivedBytes() == kNegotiationAnswers; }))
      << "Corvane's negotiation answers did not arrive";
  ExpectNoMessageBox();
  ExpectLively(cv::kEdNR1, L"5nn");
  // A login is no state of the link: the click messages are taken all the same.
  ASSERT_TRUE(skimmer_.Click(L"QQ9QQ/P"));
  ChooseFromMenu(kHeard);
  ExpectFieldText(cv::kEdCallHRD, L"QQ9QQ/P");
  // The click came after everything the server sent before it: once it is handled, a login those
  // lines asked for would have gone out.
  EXPECT_EQ(skimmer_.ReceivedBytes(), kNegotiationAnswers) << "Corvane sent more than its answers";
  EXPECT_EQ(skimmer_.Login(), L"");
}

struct HalfClickCase {
  const char* name;
  const wchar_t* picked;
  std::size_t quotesSent;  // double quotes in the half message that went out
};

void PrintTo(const HalfClickCase& c, std::ostream* out) { *out << c.name; }

class FaultsHalfClick : public FaultsSkimmer, public testing::WithParamInterface<HalfClickCase> {};

TEST_P(FaultsHalfClick, IsNoClickAndTheClosedLinkShowsNothing) {
  const HalfClickCase& c = GetParam();
  StartSkimmer(L"/closemidchunk");
  StartCorvaneAndConnect();
  ExpectLoggedIn();
  ASSERT_TRUE(skimmer_.Click(c.picked));
  ASSERT_TRUE(WaitUntil([&] { return skimmer_.ClientStatus().starts_with(L"Closed by the stand-in"); }))
      << "the stand-in's client shows \"" << Printable(skimmer_.ClientStatus()) << "\"";
  const std::string sent = skimmer_.SentBytes();
  const std::size_t half = sent.rfind("To ALL");
  ASSERT_NE(half, std::string::npos) << "the stand-in sent no part of a click message";
  ASSERT_EQ(static_cast<std::size_t>(std::count(sent.begin() + half, sent.end(), '"')), c.quotesSent)
      << "the stand-in's cut differs from this case's: \"" << sent.substr(half) << "\"";
  // The close follows the half message and is handled after it; the next decoder tick then marks the
  // link dropped. Once it shows, the half message has been read.
  EXPECT_TRUE(WaitUntil([&] {
    return SendMessageW(corvane_.Main(), corvane::ui::kQueryMenuMark, cv::kMenuStartSkimmer, 0) ==
           static_cast<LRESULT>(corvane::ui::LightMark::Cross);
  })) << "Corvane never marked the link dropped";
  EXPECT_FALSE(HasPopupMenu(corvane_.ProcessId())) << "half a click message popped the menu up";
  ExpectNoMessageBox();
  ExpectLively(cv::kEdCallWKD, L"qq1abc");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultsHalfClick,
    testing::Values(HalfClickCase{"BeforeTheQuote", L"QQ9QQ", 0},
                    // Long enough that the cut falls after the opening quote, before the closing one.
                    HalfClickCase{"InsideTheQuotes", L"QQ9QQ/P QQ9QQ/P QQ9QQ/P QQ9QQ/P QQ9QQ/P", 1}),
    [](const testing::TestParamInfo<HalfClickCase>& c) { return std::string(c.param.name); });

// --- The settings file.

// Two ways a settings file that reads well refuses writes: the read-only attribute, and another
// program (an editor, a backup) holding it open without sharing it for writing.
enum class Refusal { ReadOnly, HeldOpen };

struct RefusalCase {
  const char* name;
  Refusal refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class FaultsSettingsFile : public DeskTest, public testing::WithParamInterface<RefusalCase> {
 protected:
  void SetUp() override { StartLogger(); }
  // Also for the temporary folder, which can remove neither a read-only file nor an open one.
  void TearDown() override {
    DeskTest::TearDown();
    Release();
  }
  // False when the system lets the file be written all the same. (Under Wine run as root, the
  // read-only attribute holds only while the Wine server runs without CAP_DAC_OVERRIDE, as
  // scripts/wine-env.sh starts it.)
  bool Refuse() {
    const std::wstring path = corvane_.IniPath();
    if (GetParam().refusal == Refusal::HeldOpen) {
      held_ = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
      return held_ != INVALID_HANDLE_VALUE;
    }
    if (!SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY)) return false;
    HANDLE probe = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return true;
    CloseHandle(probe);
    return false;
  }
  void Release() {
    if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
    held_ = INVALID_HANDLE_VALUE;
    SetFileAttributesW(corvane_.IniPath().c_str(), FILE_ATTRIBUTE_NORMAL);
  }

  HANDLE held_ = INVALID_HANDLE_VALUE;
};

TEST_P(FaultsSettingsFile, IsReadAtStartAndCloseReportsItAndLeavesItAsItWas) {
  const std::string contents = "[Main]\r\nTop=140\r\nLeft=260\r\nHide=1\r\n";
  ASSERT_TRUE(corvane_.WriteIni(contents));
  ASSERT_TRUE(Refuse()) << "the settings file takes writes all the same, so this case would prove nothing";
  StartCorvane();
  const POINT at = TopLeftOf(corvane_.Main());
  EXPECT_EQ(at.x, 260);
  EXPECT_EQ(at.y, 140);
  ExpectContestVisible(false);

  HWND box = CloseIntoUnwritableBox();
  ASSERT_TRUE(box);
  ASSERT_TRUE(PressOk(box));
  // Proof that the abandoned close has run to its end: Corvane takes typing again.
  Type(cv::kEdCallHRD, L"g");
  ExpectLoggerText(lg::kHeardCallsignId, L"G");
  EXPECT_TRUE(IsWindowVisible(corvane_.Main()));
  ExpectContestVisible(false);
  ExpectNoMessageBox();
  EXPECT_EQ(FileBytes(corvane_.IniPath()), contents);

  // Once the file takes writes again, the next close saves and ends.
  Release();
  CloseMainAndExpectExit();
  ExpectMainSaved(260, 140, L"1");
  ExpectContestVisible(true);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultsSettingsFile,
                         testing::Values(RefusalCase{"ReadOnly", Refusal::ReadOnly},
                                         RefusalCase{"HeldOpen", Refusal::HeldOpen}),
                         [](const testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace e2e
