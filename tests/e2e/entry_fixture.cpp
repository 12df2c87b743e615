// Fixtures of the entry-panel tests: Corvane alone, or Corvane beside a fresh stand-in logger.
#include "entry_fixture.h"

#include <windows.h>

#include "message_box.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

// Types into Corvane's entry fields and checks the fields, the focus and the logger's controls.
// Corvane and the logger take up input in their own time, so checks poll until the expected state
// comes or the wait runs out; only the message box check looks once. Upper gives the text a field
// should show, and Narrow makes window text printable in failure messages.
std::vector<int> TargetsOf(int field) {
  switch (field) {
    case cv::kEdCallHRD: return {lg::kHeardCallsignId};
    case cv::kEdNR1: return {lg::kHeardNumberId};
    case cv::kEdCallWKD: return {lg::kWorkedCallsignMemoId, lg::kWorkedCallsignEditId};
    case cv::kEdNR2: return {lg::kWorkedNumberId};
    default: return {};
  }
}

std::wstring Upper(std::wstring text) {
  // Works in place on a counted length, so an empty string is simply left as it is.
  CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  // Characters from 128 up become '?': "Ä1" prints as "?1".
  for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

void CorvaneAlone::Type(int field, const std::wstring& text) {
  ASSERT_TRUE(TypeInto(corvane_.Control(field), text)) << "could not put the focus into field " << field;
  // The comparison takes in the whole field, so text left from before makes it fail.
  const std::wstring expected = Upper(text);
  EXPECT_TRUE(WaitUntil([&] { return corvane_.Text(field) == expected; }))
      << "field " << field << " shows \"" << Narrow(corvane_.Text(field)) << "\", expected \""
      << Narrow(expected) << "\"";
}

void CorvaneAlone::ExpectFocusIn(int field) {
  EXPECT_TRUE(WaitUntil([&] { return corvane_.Focus() == corvane_.Control(field); }))
      << "focus is in control " << GetDlgCtrlID(corvane_.Focus()) << ", expected " << field;
}

void CorvaneAlone::ExpectFieldsEmpty() {
  for (int field : kFields) {
    // Each field gets a wait of its own, and one that stays filled does not stop the others from
    // being checked.
    EXPECT_TRUE(WaitUntil([&] { return corvane_.Text(field).empty(); }))
        << "field " << field << " still shows \"" << Narrow(corvane_.Text(field)) << "\"";
  }
}

void CorvaneAlone::ExpectNoMessageBox() {
  const auto boxes = VisibleTopWindows(L"#32770", corvane_.ProcessId());
  // front() is reached only on failure, when there is at least one box.
  EXPECT_TRUE(boxes.empty()) << "Corvane shows a box: \"" << Narrow(ReadText(boxes.front()))
                             << "\": \"" << Narrow(MessageBoxText(boxes.front())) << "\"";
}

void CorvaneWithLogger::ExpectLoggerText(int target, const std::wstring& text) {
  EXPECT_TRUE(WaitUntil([&] { return logger_.TargetText(target) == text; }))
      << "logger control " << target << " holds \"" << Narrow(logger_.TargetText(target))
      << "\", expected \"" << Narrow(text) << "\"";
}

void CorvaneWithLogger::ExpectLoggerEmpty() {
  // Covers both worked-callsign controls, the memo and the edit.
  for (int target : kLoggerTargets) ExpectLoggerText(target, L"");
}

}  // namespace e2e
