// Fixtures of the application-shell tests: Corvane from a prepared folder, alone or beside the logger.
#include "shell_fixture.h"

#include "message_box.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

// The fatal assertion leaves only this helper: a caller that must not go on after a failure has to
// check HasFatalFailure() itself.
void ShellTest::CloseMainAndExpectExit() {
  corvane_.PostClose(corvane_.Main());
  ASSERT_TRUE(corvane_.WaitForExit()) << "Corvane still runs after its main window was closed";
}

// Compares the whole list, so a missing, extra, repeated or reordered section fails.
void ShellTest::ExpectSections(const std::vector<std::wstring>& expected) const {
  const std::vector<std::wstring> sections = IniSections(corvane_.IniPath());
  std::string shown;
  for (const auto& s : sections) {
    shown += '[';
    shown += Printable(s);
    shown += "] ";
  }
  EXPECT_EQ(sections, expected) << "corvane.ini holds the sections " << shown;
}

// Values are compared as text, so a key that is absent reads as "<missing>" and fails too.
void ShellTest::ExpectMainSaved(int left, int top, const wchar_t* hide) const {
  EXPECT_EQ(Ini(L"Main", L"Left"), std::to_wstring(left));
  EXPECT_EQ(Ini(L"Main", L"Top"), std::to_wstring(top));
  EXPECT_EQ(Ini(L"Main", L"Hide"), hide);
}

void ShellTest::ExpectNoMessageBox() const {
  // #32770 is the window class of standard dialogs, so any visible dialog of the process counts,
  // not just message boxes.
  const auto boxes = VisibleTopWindows(L"#32770", corvane_.ProcessId());
  // The streamed part runs only when the expectation fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(boxes.empty()) << "Corvane shows a box \"" << Printable(ReadText(boxes.front())) << "\": \""
                             << Printable(MessageBoxText(boxes.front())) << "\"";
}

void ShellWithLogger::SetUp() {
  ASSERT_TRUE(logger_.Start()) << "the stand-in logger's windows did not appear";
  contest_ = logger_.TopWindow(lg::kContestClass);
  ASSERT_TRUE(contest_ && IsWindowVisible(contest_))
      << "the stand-in's contest window is not visible at start";
}

void ShellWithLogger::ExpectContestVisible(bool visible) const {
  // IsWindow comes first because IsWindowVisible is also FALSE for a destroyed window, which would
  // otherwise pass as hidden.
  EXPECT_TRUE(WaitUntil([&] { return IsWindow(contest_) && (IsWindowVisible(contest_) != FALSE) == visible; }))
      << "the logger's contest window is " << (!IsWindow(contest_)          ? "gone"
                                               : IsWindowVisible(contest_) ? "visible"
                                                                           : "hidden");
}

}  // namespace e2e
