// End to end: corvane.exe killed in the middle of an entry and started again gets the entry back, into
// its fields and the logger's controls; a normal close starts empty; each save writes its journal line.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "desk.h"
#include "message_box.h"
#include "text.h"
#include "user_input.h"
#include "wait.h"

namespace e2e {
namespace {

const std::string kHeader = "utc,heard_call,heard_number,worked_call,worked_number,outcome\r\n";

class EntryKept : public DeskTest {
 protected:
  std::string FileText(const wchar_t* name) const {
    std::ifstream in(std::filesystem::path(corvane_.Folder() + L"\\" + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The state is written off Corvane's window thread, into two files in turn: a kill is aimed after
  // the write it must survive.
  std::string StateFiles() const { return FileText(L"corvane-entry-1.state") + FileText(L"corvane-entry-2.state"); }
  // The file of the higher number on its second line: the state a start brings back.
  std::string NewestState() const {
    std::string newest;
    unsigned long long highest = 0;
    for (const wchar_t* name : {L"corvane-entry-1.state", L"corvane-entry-2.state"}) {
      const std::string text = FileText(name);
      const std::size_t line = text.find("\r\n");
      if (line == std::string::npos) continue;
      const unsigned long long number = std::strtoull(text.c_str() + line + 2, nullptr, 10);
      if (newest.empty() || number > highest) newest = text, highest = number;
    }
    return newest;
  }
  void WaitUntilStateHolds(const std::string& text) {
    ASSERT_TRUE(WaitUntil([&] { return NewestState().find(text) != std::string::npos; }))
        << "the newest state never held " << text << "; the state files hold: " << StateFiles();
  }
  void KillAndStartAgain() {
    corvane_.End();
    ASSERT_FALSE(corvane_.Running());
    StartCorvane();
  }
};

TEST_F(EntryKept, KilledInTheMiddleOfAnEntryItComesBackIntoTheFieldsAndTheLogger) {
  StartLogger();
  StartCorvane();
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  Type(cv::kEdCallWKD, L"ok1x");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"OK1X");
  WaitUntilStateHolds("OK1X");
  ASSERT_FALSE(HasFailure());

  corvane_.End();
  // What the logger held is gone too, as after a logger restarted with the machine.
  for (int target : kLoggerTargets) logger_.SetTargetText(target, L"");
  StartCorvane();

  ExpectFieldText(cv::kEdCallHRD, L"DL1ABC");
  ExpectFieldText(cv::kEdNR1, L"599");
  ExpectFieldText(cv::kEdCallWKD, L"OK1X");
  ExpectFieldText(cv::kEdNR2, L"");
  ExpectLoggerText(lg::kHeardCallsignId, L"DL1ABC");
  ExpectLoggerText(lg::kHeardNumberId, L"599");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"OK1X");
  ExpectNoMessageBox();

  // The listener goes on where the crash cut in.
  ASSERT_TRUE(TypeInto(corvane_.Control(cv::kEdCallWKD), L"yz"));
  ExpectFieldText(cv::kEdCallWKD, L"OK1XYZ");
  ExpectLoggerText(lg::kWorkedCallsignEditId, L"OK1XYZ");
}

TEST_F(EntryKept, ANormalCloseStartsEmpty) {
  StartLogger();
  StartCorvane();
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  WaitUntilStateHolds("DL1ABC");
  CloseMainAndExpectExit();
  ASSERT_FALSE(HasFailure());
  // The logger's heard number would be copied back as always: the logger starts empty too.
  for (int target : kLoggerTargets) logger_.SetTargetText(target, L"");
  StartCorvane();
  // An entry brought back is in the fields before the window shows.
  ExpectFieldsEmpty();
  ExpectNoMessageBox();
}

TEST_F(EntryKept, KilledAfterASaveItStartsEmpty) {
  StartLogger();
  StartCorvane();
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  Type(cv::kEdCallWKD, L"ok1xyz");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); })) << "the logger saved nothing";
  ExpectFieldsEmpty();
  WaitUntilStateHolds("open\r\n0:\r\n0:\r\n0:\r\n0:\r\n");
  KillAndStartAgain();
  ExpectFieldsEmpty();
}

// Folders where Corvane's files would go: their writes fail even for root, as in a read-only folder.
TEST_F(EntryKept, AFolderThatTakesNoWritesIsToldOnceAndCorvaneWorksOn) {
  for (const wchar_t* name : {L"corvane-entry-1.state", L"corvane-entry-2.state", L"corvane-journal.csv"}) {
    ASSERT_TRUE(CreateDirectoryW((corvane_.Folder() + L"\\" + name).c_str(), nullptr));
  }
  StartLogger();
  StartCorvane();
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Warning");
  ASSERT_TRUE(box) << "Corvane did not tell the listener";
  const std::wstring text = MessageBoxText(box);
  EXPECT_EQ(text.rfind(L"Unable to write to ", 0), 0u) << Printable(text);
  EXPECT_NE(text.find(L"corvane-journal.csv"), std::wstring::npos) << Printable(text);
  ASSERT_TRUE(PressOk(box));

  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  Type(cv::kEdCallWKD, L"ok1xyz");
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !logger_.SavedQsos().empty(); })) << "the logger saved nothing";
  ExpectFieldsEmpty();
  ExpectNoMessageBox();
}

// Each save outcome the stand-in logger can bring about, and the line it leaves in the journal.
struct SaveCase {
  const char* name;
  const wchar_t* loggerArgs;
  const wchar_t* box;  // the warning Corvane shows, or null when the fields are cleared
  const char* outcome;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class JournalLine : public EntryKept, public testing::WithParamInterface<SaveCase> {};

TEST_P(JournalLine, EachSaveWritesItsLine) {
  StartLogger(GetParam().loggerArgs);
  StartCorvane();
  TypeEntry();
  ASSERT_FALSE(HasFailure());
  PressKey(VK_RETURN);
  if (GetParam().box) {
    HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Warning");
    ASSERT_TRUE(box) << "Corvane did not tell the listener";
    EXPECT_EQ(MessageBoxText(box), GetParam().box);
    ASSERT_TRUE(PressOk(box));
  } else {
    ExpectFieldsEmpty();
  }
  const std::string journal = FileText(L"corvane-journal.csv");
  const std::regex line(kHeader + "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ," +
                        "\"DL1ABC\",\"599\",\"OK1XYZ\",\"012\"," + GetParam().outcome + "\r\n");
  EXPECT_TRUE(std::regex_match(journal, line)) << journal;
}

INSTANTIATE_TEST_SUITE_P(
    EachOutcome, JournalLine,
    testing::Values(
        SaveCase{"Saved", L"", nullptr, "saved"},
        SaveCase{"MayHaveBeenSaved", L"/slowsave=20000",
                 L"Quorlog stopped answering during the save: the QSO may have been saved, so the fields are kept. "
                 L"Check Quorlog's log before saving it again.",
                 "may have been saved"},
        SaveCase{"NotSaved", L"/nonewqso",
                 L"Quorlog's new-QSO window was not found: the QSO was not saved, so the fields are kept.",
                 "not saved"}),
    [](const testing::TestParamInfo<SaveCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace e2e
