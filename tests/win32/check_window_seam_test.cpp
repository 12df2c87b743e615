// The check window under Wine, over the real worker, stamps and files: its lists read back through
// LB_GETCOUNT and LB_GETTEXT while a call is typed, its status line, and a pick by a real click or
// by Enter into the field typed, the keyboard then back in the main window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "check/call_index.h"
#include "check/check_ids.h"
#include "check/check_loader.h"
#include "check/check_window_core.h"
#include "check/win32/frm_check_window.h"
#include "e2e/temp_folder.h"
#include "e2e/user_input.h"
#include "e2e/wait.h"
#include "e2e/window_lookup.h"
#include "fakes/recording_field_setter.h"
#include "fields/field_setter.h"
#include "platform/win32/win32_file_stamps.h"
#include "platform/win32/win32_file_store.h"
#include "platform/win32/win32_worker.h"
#include "platform/win32/wide.h"
#include "pump_messages.h"

namespace corvane {
namespace {

using fields::Field;
using Rows = std::vector<std::wstring>;

using fakes::RecordingFieldSetter;

// Five calls chosen for their distances. XDL1AB holds DL away from its start, DL1ABC and DL1ABD
// differ in the last letter, DL2ABC differs from DL1ABC in the digit, and QQ9QQ is like none of
// them.
const char kScp[] = "# MASTER.SCP\r\nDL1ABC\r\nDL1ABD\r\nDL2ABC\r\nQQ9QQ\r\nXDL1AB\r\n";

// Wires the real window, loader, worker and files to a core whose picks go to a recording setter.
// Tests act as the main window would: they tell the core of field changes, call Tick and pump
// messages, then read the controls.
class CheckWindowSeam : public ::testing::Test {
protected:
    // The main window's stand-in, made once: under Wine without a window manager, destroying a
    // window that was shown takes two seconds.
    static void SetUpTestSuite() {
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 200, 100, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() { DestroyWindow(owner); }
    void SetUp() override {
        ASSERT_TRUE(owner);
        ASSERT_EQ(files.WriteWhole(win32::FromWide(scp), kScp), platform::FileResult::Done);
        // The core is built with a reference to the window, and the window needs the core for its
        // events. Create is therefore a second step, once both exist.
        window.Create(owner, core);
        // The owner spans x 20 to 220 and this window starts at 260, so neither covers the other
        // when a test clicks. SWP_NOSIZE makes the two zeros for the size count for nothing.
        SetWindowPos(window.Hwnd(), HWND_TOP, 260, 60, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        containing = GetDlgItem(window.Hwnd(), check::ids::kLbContaining);
        oneOff = GetDlgItem(window.Hwnd(), check::ids::kLbOneOff);
        status = GetDlgItem(window.Hwnd(), check::ids::kLblStatus);
        ASSERT_TRUE(containing && oneOff && status);
    }
    // Runs before the members are destroyed, so the core is still alive for any message the window
    // gets while it goes.
    void TearDown() override { DestroyWindow(window.Hwnd()); }
    // The file set and read, as the watch's ticks take it.
    void Loaded() {
        // Setting the path is not enough: the file is read on the worker, and the result shows
        // only after later ticks. The predicate therefore ticks on each try until the status line
        // has the count of kScp's entries.
        core.SetCheckFile(win32::FromWide(scp));
        ASSERT_TRUE(PumpUntil([&] {
            core.Tick();
            return Status() == L"5 calls in the check file";
        })) << "status: " << std::string(Status().begin(), Status().end());
    }
    // Typed one character after another, each change told after its push.
    void Type(std::u16string_view call) {
        // For DL the core hears D and then DL. CallHRD is also the field that a later pick is
        // expected to fill.
        for (std::size_t n = 1; n <= call.size(); ++n) core.FieldChanged(Field::CallHRD, call.substr(0, n));
        PumpMessages();
    }
    std::wstring Status() const { return e2e::ReadText(status); }

    e2e::TempFolder folder;
    // Members are initialised in the order they are declared, so the folder stands before the
    // path, and the core comes last, after the window, setter and loader it is given.
    std::wstring scp = folder.Path() + L"\\MASTER.SCP";
    win32::Win32FileStamps stamps;
    win32::Win32FileStore files;
    win32::Win32Worker worker;
    check::CheckLoader loader{worker, stamps, files};
    RecordingFieldSetter fields;
    win32::TfrmCheckWindow window;
    check::CheckWindowCore core{window, fields, loader};
    // Shared by the whole suite, while every other member is made anew for each test.
    static inline HWND owner = nullptr;
    HWND containing = nullptr, oneOff = nullptr, status = nullptr;
};

TEST_F(CheckWindowSeam, TheWindowReadsAsTheListenerExpects) {
    EXPECT_EQ(e2e::ReadText(window.Hwnd()), L"Check");
    EXPECT_EQ(e2e::ReadText(GetDlgItem(window.Hwnd(), check::ids::kLblContaining)), L"Calls containing it");
    EXPECT_EQ(e2e::ReadText(GetDlgItem(window.Hwnd(), check::ids::kLblOneOff)), L"One character off");
    for (HWND list : {containing, oneOff}) {
        wchar_t name[32]{};
        GetClassNameW(list, name, 32);
        EXPECT_STREQ(name, L"ListBox") << "a standard list, as screen readers know it";
    }
    // Windows keeps an owned window above its owner and hides it when the owner is minimised.
    EXPECT_EQ(GetWindow(window.Hwnd(), GW_OWNER), owner);
}

// No list ever needs a scroll bar: the most rows a lookup gives all show.
TEST_F(CheckWindowSeam, EveryRowOfAFullListIsInView) {
    Loaded();
    std::string calls;
    for (std::size_t n = 0; n < 2 * check::kMostListed; ++n) calls += "DL" + std::to_string(n) + "AB\r\n";
    // Rewritten while being watched. The status below pins kMostListed to 12: twice that many
    // calls, DL0AB to DL23AB, give 24.
    ASSERT_EQ(files.WriteWhole(win32::FromWide(scp), calls), platform::FileResult::Done);
    // Until the new file is in, only four calls hold DL, too few to fill the list.
    ASSERT_TRUE(PumpUntil([&] {
        core.Tick();
        return Status() == L"24 calls in the check file";
    }));
    Type(u"DL");
    // All 24 calls match, so the list is cut at 12 rows.
    ASSERT_EQ(e2e::ListBoxRows(containing).size(), check::kMostListed);
    for (HWND list : {containing, oneOff}) {
        EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
        RECT client{};
        GetClientRect(list, &client);
        const auto rowHeight = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
        // The client area leaves out the borders, so this compares the room the rows really have
        // with 12 times the height of one.
        EXPECT_GE(client.bottom, static_cast<LONG>(check::kMostListed * rowHeight));
    }
    RECT last{};
    // Item rectangles come in the list's client coordinates, so the last row's bottom can be held
    // directly against the client area's.
    SendMessageW(containing, LB_GETITEMRECT, check::kMostListed - 1, reinterpret_cast<LPARAM>(&last));
    RECT client{};
    GetClientRect(containing, &client);
    EXPECT_LE(last.bottom, client.bottom) << "the last row is cut off";
}

TEST_F(CheckWindowSeam, TheListsReadBackWhileACallIsTyped) {
    EXPECT_EQ(Status(), L"") << "no check file: nothing shown";
    Loaded();
    struct Step {
        std::u16string_view typed;
        Rows containing, oneOff;
        std::wstring status;
    };
    // One character finds nothing, while two already search for calls containing them. DL1ABX
    // turns into DL1ABC or DL1ABD by changing its last letter, but DL2ABC would need two changes.
    // K1ABC is two changes from DL1ABC, so both lists stay empty and the status line says so.
    // DL1ABX is not in the file either, yet with near calls listed the count stays.
    const Step steps[] = {
        {u"D", {}, {}, L"5 calls in the check file"},
        {u"DL", {L"DL1ABC", L"DL1ABD", L"DL2ABC", L"XDL1AB"}, {}, L"5 calls in the check file"},
        {u"DL1ABX", {}, {L"DL1ABC", L"DL1ABD"}, L"5 calls in the check file"},
        {u"DL1ABC", {L"DL1ABC"}, {L"DL1ABD", L"DL2ABC"}, L"5 calls in the check file"},
        {u"K1ABC", {}, {}, L"not in the check file"},
    };
    for (const Step& step : steps) {
        Type(step.typed);
        const std::string typed(step.typed.begin(), step.typed.end());
        EXPECT_EQ(e2e::ListBoxRows(containing), step.containing) << typed;
        EXPECT_EQ(e2e::ListBoxRows(oneOff), step.oneOff) << typed;
        EXPECT_EQ(Status(), step.status) << typed;
    }
}

TEST_F(CheckWindowSeam, AClickOnARowPutsItsCallIntoTheFieldTyped) {
    Loaded();
    Type(u"DL1ABX");
    ASSERT_EQ(e2e::ListBoxRows(oneOff), (Rows{L"DL1ABC", L"DL1ABD"}));
    // Below the last row: no row is clicked.
    POINT below = e2e::PointOnListRow(oneOff, 1);
    // Moves the point from the second and last row into the empty part of the list.
    // LB_ITEMFROMPOINT names the nearest row even there, so a click below the rows has to be told
    // apart from one on the last row.
    below.y += 40;
    ASSERT_TRUE(e2e::ClickAt(oneOff, below));
    // The click comes as real input, so it must have been delivered and handled before an empty
    // record proves anything.
    e2e::Settle();
    PumpMessages();
    EXPECT_TRUE(fields.set.empty());
    ASSERT_TRUE(e2e::ClickAt(oneOff, e2e::PointOnListRow(oneOff, 1)));
    ASSERT_TRUE(PumpUntil([&] { return !fields.set.empty(); })) << "the click did not pick";
    EXPECT_EQ(fields.set, (std::vector<std::pair<Field, std::u16string>>{{Field::CallHRD, u"DL1ABD"}}));
    // The test reports no field change after the click, so the new lists come from the pick
    // itself.
    EXPECT_EQ(e2e::ListBoxRows(containing), (Rows{L"DL1ABD"})) << "the lists follow the call picked";
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == owner; })) << "the keyboard goes back to the main window";
}

TEST_F(CheckWindowSeam, EnterOnTheSelectedRowPicksIt) {
    Loaded();
    Type(u"DL");
    ASSERT_TRUE(e2e::BringToFront(window.Hwnd()));
    SetFocus(containing);
    e2e::PressKey(VK_DOWN);
    e2e::PressKey(VK_DOWN);
    // Rows count from zero, so 1 is DL1ABD. Waiting for it keeps Enter from being sent before the
    // arrow keys have taken effect.
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(containing, LB_GETCURSEL, 0, 0) == 1; }));
    EXPECT_TRUE(fields.set.empty()) << "moving through the list picks nothing";
    e2e::PressKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !fields.set.empty(); })) << "Enter did not pick";
    EXPECT_EQ(fields.set, (std::vector<std::pair<Field, std::u16string>>{{Field::CallHRD, u"DL1ABD"}}));
}

// Brought to the front, the window gives the keyboard to a list with a row selected; Tab goes to the
// other list, whose first row Enter then picks.
TEST_F(CheckWindowSeam, ActivatedItsListsTakeTheKeyboardAndTabGoesFromOneToTheOther) {
    Loaded();
    // This call leaves the first list empty and puts two rows in the second, so Enter can pick
    // only after Tab has moved on.
    Type(u"DL1ABX");
    ASSERT_TRUE(e2e::BringToFront(window.Hwnd()));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == containing; })) << "no list has the keyboard";
    e2e::PressKey(VK_TAB);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == oneOff; })) << "Tab stayed in the first list";
    // Tab alone has selected the first row; no arrow key was pressed. Enter thus gives DL1ABC.
    EXPECT_EQ(SendMessageW(oneOff, LB_GETCURSEL, 0, 0), 0);
    e2e::PressKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !fields.set.empty(); })) << "Enter did not pick";
    EXPECT_EQ(fields.set, (std::vector<std::pair<Field, std::u16string>>{{Field::CallHRD, u"DL1ABC"}}));
}

// The path set here was never written, though the fixture's own MASTER.SCP lies in the same
// folder.
TEST_F(CheckWindowSeam, AMissingFileIsOneLineAndNoFileIsNothing) {
    const std::wstring missing = folder.Path() + L"\\gone.scp";
    core.SetCheckFile(win32::FromWide(missing));
    ASSERT_TRUE(PumpUntil([&] {
        core.Tick();
        return Status() == L"Check file not found: " + missing;
    }));
    // DL1ABC is in the fixture's file, so the empty list shows that nothing was taken from there.
    Type(u"DL1ABC");
    EXPECT_EQ(e2e::ListBoxRows(containing), Rows{});
    // The status line has to change without another Tick.
    core.SetCheckFile(u"");
    PumpMessages();
    EXPECT_EQ(Status(), L"");
}

TEST_F(CheckWindowSeam, TheMenuItemShowsItWithoutTakingTheKeyboardAndHidesIt) {
    // SetUp has already shown the window. Hidden first, it makes the first ShowOrHide the one that
    // shows.
    ShowWindow(window.Hwnd(), SW_HIDE);
    // The owner has to be in the foreground beforehand, or the check that it still is would say
    // nothing about the window's showing.
    ASSERT_TRUE(e2e::BringToFront(owner));
    window.ShowOrHide();
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(window.Hwnd()));
    EXPECT_EQ(GetForegroundWindow(), owner);
    window.ShowOrHide();
    EXPECT_FALSE(IsWindowVisible(window.Hwnd()));
}

}  // namespace
}  // namespace corvane
