// The one fixture family of the end-to-end tests: Corvane started from a fresh folder, beside the
// stand-ins a test needs, each ended with the test; and the checks every suite shares.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_ids.h"
#include "corvane_app.h"
#include "entry/entry_view.h"
#include "logger_standin.h"
#include "mrp40_standin.h"
#include "skimmer_standin.h"
#include "standin_ids.h"

namespace e2e {

namespace cv = corvane::ids;
namespace lg = standin_logger;

inline const std::vector<int> kFields = {cv::kEdCallHRD, cv::kEdNR1, cv::kEdCallWKD, cv::kEdNR2};
inline const std::vector<int> kLoggerTargets = {lg::kHeardCallsignId, lg::kHeardNumberId, lg::kWorkedNumberId,
                                                lg::kWorkedCallsignMemoId, lg::kWorkedCallsignEditId};

// Which logger controls each field writes into.
std::vector<int> TargetsOf(int field);
std::string FieldName(int field);

class DeskTest : public testing::Test {
 protected:
  // Corvane first: with the logger gone first it would close itself in the middle of a test.
  void TearDown() override;

  // Each waits until the program's windows are up; a failure ends the test.
  void StartLogger(const std::wstring& args = L"");
  void StartMrp40(const std::wstring& args = L"/noscript");
  void StartSkimmer(const std::wstring& args = L"");
  void StartCorvane(int showCommand = -1);

  // --- Corvane's fields.
  // Types into the field and waits until the field shows the text in upper case.
  void Type(int field, const std::wstring& text);
  // Types the entry DL1ABC, 599, OK1XYZ, 012 into the four fields.
  void TypeEntry();
  // Types at the end of what the field holds: the click that brings the focus back (after another
  // program took it) may have put the caret anywhere.
  void Append(int field, const std::wstring& more);
  void ExpectFieldText(int field, const std::wstring& text);
  void ExpectFieldsEmpty();
  void ExpectFocusIn(int field);
  // The field's light as its window answers it: what the listener sees, without reading pixels.
  corvane::entry::Light LightOf(int field) const;
  // Waits until the field shows the light; on timeout says which it shows.
  void ExpectLight(int field, corvane::entry::Light light);
  // No message box of Corvane's is open.
  void ExpectNoMessageBox();
  // A save that found nothing to press: the box that says so is answered, and the fields still
  // hold the entry DL1ABC, 599, OK1XYZ, 012.
  void ExpectSaveFoundNoLoggerAndKeptTheEntry();

  // --- The logger.
  // Waits until the logger control holds the text; on timeout reports what it holds.
  void ExpectLoggerText(int target, const std::wstring& text);
  void ExpectLoggerEmpty();
  // Waits until the contest window is shown (or hidden); on timeout says what it is.
  void ExpectContestVisible(bool visible);
  // Proof that Corvane's logger watch has seen the contest window: a heard number is copied back.
  void WaitUntilWatching();

  // --- Corvane's ticks.
  // Proof that Corvane's decoder tick, which ends with the skimmer watchdog, has run `ticks` more
  // times (one each 500 ms; MRP40's stand-in must run): each tick that finds MRP40 asks for the
  // length of its text. A tick is a timer message, handled only once every message posted before
  // it has been: what counting ticks proves absent did not come.
  void WaitForDecoderTicks(unsigned ticks);
  // Proof that Corvane's window has finished what it was doing: it answers a message sent now.
  void WaitUntilCorvaneAnswers();

  // --- The RX window.
  // "Start MRP40" with no path set: the missing-file box is answered, then the RX window shows and
  // the decoder tick runs.
  void OpenRxWindow();
  HWND RxPane() const;
  std::wstring RxText() const;
  // Waits until the pane shows the text somewhere.
  void ExpectRxShows(const std::wstring& text);
  // MRP40 (started) decodes two rows, and the pane (open) shows them.
  void ShowTwoRowsInPane();
  // A screen point on the middle of the first occurrence of `text` in the pane.
  POINT PointInPane(const std::wstring& text) const;

  // --- Popup menus.
  // Corvane's popup menu that is open now (waits for it), or null.
  HWND WaitForPopupMenu() const;
  // Chooses the menu's n-th command (1 for the first; separators do not count) from the keyboard.
  void ChooseFromMenu(int command);

  // --- The settings file and closing.
  void CloseMainAndExpectExit();
  // Closes the main window when the settings file cannot be written: the error box comes up with
  // its text and icon checked, and is given open; null when none came.
  HWND CloseIntoUnwritableBox();
  std::wstring Ini(const wchar_t* section, const wchar_t* key) const;
  void ExpectSections(const std::vector<std::wstring>& expected) const;
  void ExpectMainSaved(int left, int top, const wchar_t* hide) const;

  CorvaneApp corvane_;
  LoggerStandIn logger_;
  Mrp40StandIn mrp40_;
  SkimmerStandIn skimmer_;
};

// Corvane with no other program.
class CorvaneAlone : public DeskTest {
 protected:
  void SetUp() override { StartCorvane(); }
};

// Corvane beside a fresh stand-in logger.
class CorvaneWithLogger : public DeskTest {
 protected:
  void SetUp() override {
    StartLogger();
    StartCorvane();
  }
};

}  // namespace e2e
