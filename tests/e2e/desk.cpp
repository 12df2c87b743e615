// The one fixture family of the end-to-end tests: Corvane started from a fresh folder, beside the
// stand-ins a test needs, each ended with the test; and the checks every suite shares.
#include "desk.h"

#include <windows.h>

#include "ini_file.h"
#include "message_box.h"
#include "popup_menu.h"
#include "rx/rx_ids.h"
#include "text.h"
#include "ui/light_queries.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

namespace {

using corvane::entry::Light;

// The switch has no default, so a compiler that checks enum switches can point out a Light added
// later. The "?" after it is still reachable: LightOf casts whatever number the window answers,
// which need not be one of the four.
std::string LightName(Light light) {
  switch (light) {
    case Light::NeverPushed: return "never pushed";
    case Light::Delivered: return "delivered";
    case Light::NotDelivered: return "not delivered";
    case Light::InDoubt: return "in doubt";
  }
  return "?";
}

}  // namespace

// The worked call goes to two controls, the memo and the edit, so a check of that field has to
// look at both. An unknown field gives an empty list, and a loop over it then checks nothing.
std::vector<int> TargetsOf(int field) {
  switch (field) {
    case cv::kEdCallHRD: return {lg::kHeardCallsignId};
    case cv::kEdNR1: return {lg::kHeardNumberId};
    case cv::kEdCallWKD: return {lg::kWorkedCallsignMemoId, lg::kWorkedCallsignEditId};
    case cv::kEdNR2: return {lg::kWorkedNumberId};
    default: return {};
  }
}

std::string FieldName(int field) {
  switch (field) {
    case cv::kEdCallHRD: return "HeardCall";
    case cv::kEdNR1: return "HeardNumber";
    case cv::kEdCallWKD: return "WorkedCall";
    case cv::kEdNR2: return "WorkedNumber";
    default: return std::to_string(field);
  }
}

// All four are ended whatever the test started, even when SetUp skipped it, so End() has to cope
// with a program that never ran.
void DeskTest::TearDown() {
  corvane_.End();
  logger_.End();
  mrp40_.End();
  skimmer_.End();
}

// A failed ASSERT leaves only the function it stands in. Called from SetUp it keeps the test body
// from running; called from a body, the next line still runs unless the test asks HasFailure().
void DeskTest::StartLogger(const std::wstring& args) {
  ASSERT_TRUE(logger_.Start(args)) << "the stand-in logger's windows did not appear";
}

void DeskTest::StartMrp40(const std::wstring& args) {
  ASSERT_TRUE(mrp40_.Start(args)) << "the stand-in MRP40's window did not appear";
}

void DeskTest::StartSkimmer(const std::wstring& args) {
  ASSERT_TRUE(skimmer_.Start(args)) << "the stand-in CW Skimmer did not start listening: "
                                    << Printable(skimmer_.ListenStatus());
}

void DeskTest::StartCorvane(int showCommand) { ASSERT_TRUE(corvane_.Start(showCommand)) << corvane_.Problem(); }

// The wait compares the whole field, not just what was typed, so the field should be empty first:
// "dl1abc" passes only once it reads exactly "DL1ABC". For a field that already holds text use
// Append.
void DeskTest::Type(int field, const std::wstring& text) {
  ASSERT_TRUE(TypeInto(corvane_.Control(field), text)) << "could not put the focus into field " << FieldName(field);
  ExpectFieldText(field, Upper(text));
}

void DeskTest::TypeEntry() {
  Type(cv::kEdCallHRD, L"dl1abc");
  Type(cv::kEdNR1, L"599");
  Type(cv::kEdCallWKD, L"ok1xyz");
  Type(cv::kEdNR2, L"012");
}

void DeskTest::Append(int field, const std::wstring& more) {
  // Read before any key is sent, or the new characters could be counted twice. With "OK1X" in the
  // field and "yz" to add, the wait is for "OK1XYZ".
  const std::wstring expected = corvane_.Text(field) + Upper(more);
  // The empty text types nothing: the call is made only to bring the focus into the field, and the
  // End key then puts the caret behind the last character.
  ASSERT_TRUE(TypeInto(corvane_.Control(field), L"")) << "could not put the focus into field " << FieldName(field);
  PressKey(VK_END);
  TypeChars(more);
  ExpectFieldText(field, expected);
}

void DeskTest::ExpectFieldText(int field, const std::wstring& text) {
  // A mismatch is recorded without stopping the test, so several fields can be reported in one
  // run. The message reads the field anew after the timeout, so it may show a later text than the
  // last one compared.
  EXPECT_TRUE(WaitUntil([&] { return corvane_.Text(field) == text; }))
      << FieldName(field) << " shows \"" << Printable(corvane_.Text(field)) << "\", expected \"" << Printable(text)
      << "\"";
}

void DeskTest::ExpectFieldsEmpty() {
  for (int field : kFields) ExpectFieldText(field, L"");
}

void DeskTest::ExpectFocusIn(int field) {
  EXPECT_TRUE(WaitUntil([&] { return corvane_.Focus() == corvane_.Control(field); }))
      << "focus is in control " << GetDlgCtrlID(corvane_.Focus()) << ", expected " << FieldName(field);
}

Light DeskTest::LightOf(int field) const {
  return static_cast<Light>(SendMessageW(corvane_.Control(field), corvane::ui::kQueryFieldLight, 0, 0));
}

void DeskTest::ExpectLight(int field, Light light) {
  EXPECT_TRUE(WaitUntil([&] { return LightOf(field) == light; }))
      << FieldName(field) << " shows " << LightName(LightOf(field)) << ", expected " << LightName(light);
}

void DeskTest::WaitForDecoderTicks(unsigned ticks) {
  // The count runs on from earlier waits, so only the difference matters: from 7 reads, two ticks
  // are done at 9. The ticks asked for must fit into WaitUntil's deadline.
  const unsigned from = mrp40_.LengthReads();
  ASSERT_TRUE(WaitUntil([&] { return mrp40_.LengthReads() >= from + ticks; })) << "Corvane's decoder tick has stopped";
}

void DeskTest::WaitUntilCorvaneAnswers() {
  DWORD_PTR ignored = 0;
  // WM_NULL asks for nothing, so the answer only shows that the window's thread is handling
  // messages again. The timeout turns a hung Corvane into a failed test instead of a test that
  // hangs with it.
  ASSERT_TRUE(SendMessageTimeoutW(corvane_.Main(), WM_NULL, 0, 0, SMTO_NORMAL,
                                  static_cast<UINT>(kDeadline.count()), &ignored))
      << "Corvane's window did not answer";
}

void DeskTest::ExpectNoMessageBox() {
  const auto boxes = VisibleTopWindows(L"#32770", corvane_.ProcessId());
  // The message after << is evaluated only when the check fails, that is when there is at least
  // one box, so front() is never called on an empty list.
  EXPECT_TRUE(boxes.empty()) << "Corvane shows a box \"" << Printable(ReadText(boxes.front())) << "\": \""
                             << Printable(MessageBoxText(boxes.front())) << "\"";
}

void DeskTest::ExpectSaveFoundNoLoggerAndKeptTheEntry() {
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Warning");
  ASSERT_TRUE(box) << "Corvane did not tell the listener";
  EXPECT_EQ(MessageBoxText(box),
            L"Quorlog's new-QSO window was not found: the QSO was not saved, so the fields are kept.");
  ASSERT_TRUE(PressOk(box));
  // Only the first pair names its type; the braces after it take theirs from it. The fields are
  // read once, without waiting, since they should not have changed at all.
  for (const auto& [field, text] : {std::pair{cv::kEdCallHRD, L"DL1ABC"}, {cv::kEdNR1, L"599"},
                                     {cv::kEdCallWKD, L"OK1XYZ"}, {cv::kEdNR2, L"012"}}) {
    EXPECT_EQ(corvane_.Text(field), text) << FieldName(field);
  }
  // A second box, opened once the first was answered, would fail here.
  ExpectNoMessageBox();
}

void DeskTest::ExpectLoggerText(int target, const std::wstring& text) {
  EXPECT_TRUE(WaitUntil([&] { return logger_.TargetText(target) == text; }))
      << "logger control " << target << " holds \"" << Printable(logger_.TargetText(target)) << "\", expected \""
      << Printable(text) << "\"";
}

void DeskTest::ExpectLoggerEmpty() {
  for (int target : kLoggerTargets) ExpectLoggerText(target, L"");
}

void DeskTest::ExpectContestVisible(bool visible) {
  // The handle is taken once, before the wait, so a new contest window opened in its place does
  // not count. IsWindow is needed because IsWindowVisible also gives FALSE for a destroyed window,
  // which would otherwise pass as hidden.
  HWND contest = logger_.TopWindow(lg::kContestClass);
  EXPECT_TRUE(WaitUntil([&] { return IsWindow(contest) && (IsWindowVisible(contest) != FALSE) == visible; }))
      << "the logger's contest window is "
      << (!IsWindow(contest) ? "gone" : IsWindowVisible(contest) ? "visible" : "hidden");
}

void DeskTest::WaitUntilWatching() {
  // This proves something only if Corvane's field does not already show 599. Afterwards both the
  // logger and the field hold that number, so a test that needs them empty has to clear them.
  logger_.SetTargetText(lg::kHeardNumberId, L"599");
  ASSERT_TRUE(WaitUntil([&] { return corvane_.Text(cv::kEdNR1) == L"599"; }))
      << "Corvane never copied the logger's heard number: its watch has not seen the contest window";
}

void DeskTest::OpenRxWindow() {
  corvane_.PostMenu(cv::kMenuStartMrp40);
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"Error!");
  ASSERT_TRUE(box) << "no missing-file box for the empty MRP40 path";
  ASSERT_TRUE(PressOk(box));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(corvane_.Rx()) != FALSE; })) << "the RX window stays hidden";
}

HWND DeskTest::RxPane() const { return FindDescendantById(corvane_.Rx(), corvane::rx::ids::kRxPanel); }

std::wstring DeskTest::RxText() const { return ReadText(RxPane()); }

void DeskTest::ExpectRxShows(const std::wstring& text) {
  EXPECT_TRUE(WaitUntil([&] { return RxText().find(text) != std::wstring::npos; }))
      << "the RX pane shows \"" << Printable(RxText()) << "\", not \"" << Printable(text) << "\"";
}

void DeskTest::ShowTwoRowsInPane() {
  ASSERT_TRUE(mrp40_.Append(L"Q0QQ\r\nQ0XYZ\r\n.")) << "the stand-in took no text";
  // The final dot sent to MRP40 is left out of the text waited for, so the check holds whether or
  // not the pane already shows that unfinished third row.
  ExpectRxShows(L"Q0QQ\r\nQ0XYZ\r\n");
}

POINT DeskTest::PointInPane(const std::wstring& text) const { return PointOfText(RxPane(), text); }

// The e2e:: is needed: inside the class the member of the same name hides the free function.
// ChooseFromMenu below does the same.
HWND DeskTest::WaitForPopupMenu() const { return e2e::WaitForPopupMenu(corvane_.ProcessId()); }

void DeskTest::ChooseFromMenu(int command) {
  HWND menu = WaitForPopupMenu();
  ASSERT_TRUE(menu) << "no popup menu opened";
  ASSERT_TRUE(e2e::ChooseFromMenu(menu, command)) << "the menu stays open";
}

void DeskTest::CloseMainAndExpectExit() {
  corvane_.PostClose(corvane_.Main());
  ASSERT_TRUE(corvane_.WaitForExit()) << "Corvane still runs after its main window was closed";
}

HWND DeskTest::CloseIntoUnwritableBox() {
  corvane_.PostClose(corvane_.Main());
  HWND box = WaitForMessageBox(corvane_.ProcessId(), L"corvane");
  if (!box) {
    // ADD_FAILURE with a return, because the ASSERT macros return nothing and do not compile in a
    // function that gives a value. Callers have to check for null.
    ADD_FAILURE() << "no error box titled \"corvane\" appeared";
    return nullptr;
  }
  EXPECT_EQ(MessageBoxText(box), L"Unable to write to " + corvane_.IniPath() + L".")
      << "the box says \"" << Printable(MessageBoxText(box)) << "\"";
  // The icon is read off the screen: wait until the box has drawn it.
  EXPECT_TRUE(WaitUntil([&] { return IconOf(box) == BoxIcon::Error; })) << "the box shows " << IconName(IconOf(box));
  return box;
}

std::wstring DeskTest::Ini(const wchar_t* section, const wchar_t* key) const {
  return IniValue(corvane_.IniPath(), section, key);
}

void DeskTest::ExpectSections(const std::vector<std::wstring>& expected) const {
  const std::vector<std::wstring> sections = IniSections(corvane_.IniPath());
  std::string shown;
  for (const auto& s : sections) {
    // Appended piece by piece: a temporary here trips a false -Wrestrict alarm in GCC 12.
    shown += '[';
    shown += Printable(s);
    shown += "] ";
  }
  // Compared as lists, so the order of the sections counts as well as their names.
  EXPECT_EQ(sections, expected) << "corvane.ini holds the sections " << shown;
}

// The file is read at once, without waiting, so call this after Corvane has written it, for
// instance after CloseMainAndExpectExit. The values are compared as text: a left of 40 must stand
// there as "40".
void DeskTest::ExpectMainSaved(int left, int top, const wchar_t* hide) const {
  EXPECT_EQ(Ini(L"Main", L"Left"), std::to_wstring(left));
  EXPECT_EQ(Ini(L"Main", L"Top"), std::to_wstring(top));
  EXPECT_EQ(Ini(L"Main", L"Hide"), hide);
}

}  // namespace e2e
