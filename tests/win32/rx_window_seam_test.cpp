// The RX window under Wine with real mouse and keys: its menu as the listener reads it, the order in
// which a click, its release and the command chosen reach the logic, and the double-click's capture.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "e2e/user_input.h"
#include "e2e/window_lookup.h"
#include "fakes/recording_field_setter.h"
#include "rx/rx_document.h"
#include "rx/rx_ids.h"
#include "rx/rx_text_flow.h"
#include "rx/rx_window.h"
#include "rx/rx_window_events.h"
#include "rx/win32/frm_rx_window.h"
#include "ui/win32/text_view.h"
#include "win32/pump_messages.h"

namespace corvane {
namespace {

void Send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

INPUT Mouse(DWORD flags, POINT at = {}) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Absolute coordinates run from 0 to 65535 across the primary screen.
        const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
        in.mi.dx = static_cast<LONG>((at.x * 65535 + width / 2) / (width - 1));
        in.mi.dy = static_cast<LONG>((at.y * 65535 + height / 2) / (height - 1));
    }
    return in;
}

INPUT MoveTo(POINT at) { return Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at); }

// Left clicks at a point with keys held, as a hand holds them down around the clicks.
void ClickWith(std::initializer_list<WORD> keys, POINT at, int clicks = 1) {
    const e2e::HeldKeys held(keys);
    std::vector<INPUT> inputs{MoveTo(at)};
    for (int i = 0; i < clicks; ++i) {
        inputs.push_back(Mouse(MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(Mouse(MOUSEEVENTF_LEFTUP));
    }
    Send(inputs);
}

// What runs inside the next menu loop, once the menu is up.
std::function<void(HWND menu)> g_inMenu;

void CALLBACK InMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto menus = e2e::VisibleTopWindows(L"#32768", GetCurrentProcessId());
    if (menus.empty()) return;
    KillTimer(nullptr, timer);
    if (auto act = std::exchange(g_inMenu, nullptr)) act(menus.front());
}

// The items of an open menu as the listener reads them: "-" for a line, a check mark as "[x] ".
std::vector<std::wstring> Items(HWND menuWindow) {
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    std::vector<std::wstring> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64]{};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        if (info.fType & MFT_SEPARATOR) items.emplace_back(L"-");
        else items.push_back((info.fState & MFS_CHECKED ? L"[x] " : L"") + std::wstring(text));
    }
    return items;
}

// The window's events, logged in the order they arrive, then handed to the real logic.
class LoggedRxWindow : public win32::TfrmRxWindow, rx::RxWindowEvents {
public:
    LoggedRxWindow() { Create(nullptr, *this, pane); }
    ~LoggedRxWindow() override {
        ShowWindow(Hwnd(), SW_HIDE);
        DestroyWindow(Hwnd());
    }

    void OpenPopupMenu(rx::ScreenPoint at) override {
        log.push_back("menu");
        SetTimer(nullptr, 0, 20, InMenu);
        TfrmRxWindow::OpenPopupMenu(at);
    }
    std::size_t Logged(const std::string& event) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), event));
    }

    // Whether text collected now shows on the next tick: no hold-off left.
    bool ShowsOnTheNextTick() {
        const std::size_t before = pane.Text().Length();
        flow.Collect(u"+");
        flow.CountDownOrShow(pane);
        return pane.Text().Length() != before;
    }

    // What the copies put into the fields, and into which, in order.
    std::vector<std::u16string> Copied() const {
        std::vector<std::u16string> texts;
        for (const auto& [field, text] : fields.set) texts.push_back(text);
        return texts;
    }
    std::vector<fields::Field> FieldsSet() const {
        std::vector<fields::Field> set;
        for (const auto& [field, text] : fields.set) set.push_back(field);
        return set;
    }

    std::vector<std::string> log;
    fakes::RecordingFieldSetter fields;
    rx::RxDocument pane;
    rx::RxTextFlow flow;
    rx::RxWindowCore core{*this, pane, flow, fields};

private:
    void RxPanelDblClick(const ui::TextClick& click) override {
        log.push_back("double-click");
        core.RxPanelDblClick(click);
    }
    void RxPanelMouseDown(const ui::TextClick& click) override {
        log.push_back("press");
        core.RxPanelMouseDown(click);
    }
    void RxPanelMouseUp(const ui::TextClick& click) override {
        core.RxPanelMouseUp(click);
        log.push_back("release");
    }
    void PopupMenuAt(rx::ScreenPoint at) override { core.PopupMenuAt(at); }
    bool IsChecked(int command) const override { return core.IsChecked(command); }
    bool PopupMenuCommand(int command) override {
        log.push_back("command " + std::to_string(command));
        return core.PopupMenuCommand(command);
    }
};

class RxWindowSeam : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::win32::RegisterTextViewClass(); }
    void SetUp() override {
        pane = GetDlgItem(window.Hwnd(), rx::ids::kRxPanel);
        ASSERT_TRUE(pane);
        SetWindowPos(window.Hwnd(), HWND_TOP, 60, 60, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        window.pane.AddRxText(u"CQ TEST DE QQ9QQ/P K\r\n");
        SetForegroundWindow(window.Hwnd());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window.Hwnd(); }));
    }
    void TearDown() override { g_inMenu = nullptr; }

    // A screen point on the middle of `text` in the pane.
    POINT On(const std::wstring& text) const {
        std::wstring all(256, L'\0');
        all.resize(static_cast<std::size_t>(GetWindowTextW(pane, all.data(), 256)));
        const std::size_t at = all.find(text);
        const POINT first = e2e::CharPosition(pane, at), last = e2e::CharPosition(pane, at + text.size() - 1);
        POINT point{(first.x + last.x) / 2 + 2, first.y + 6};
        ClientToScreen(pane, &point);
        return point;
    }
    void RightClick(POINT at) {
        Send({MoveTo(at), Mouse(MOUSEEVENTF_RIGHTDOWN), Mouse(MOUSEEVENTF_RIGHTUP)});
    }
    // Waits until the click's release has been handled to its end, the menu it opened included.
    void WaitForRelease(std::size_t releases) {
        ASSERT_TRUE(PumpUntil([&] { return window.Logged("release") >= releases; }))
            << "the release never reached the pane";
    }

    LoggedRxWindow window;
    HWND pane = nullptr;
};

// The listener reads the pane's menu in this order, the check mark showing whether receiving is on.
TEST_F(RxWindowSeam, TheMenuReadsAsTheListenerExpects) {
    std::vector<std::vector<std::wstring>> seen;
    for (int opening = 0; opening < 2; ++opening) {
        g_inMenu = [&](HWND menu) {
            seen.push_back(Items(menu));
            EndMenu();
        };
        RightClick(On(L"TEST"));
        WaitForRelease(opening + 1);
        window.core.mnuRxEnableClick();
    }
    const std::vector<std::wstring> rest = {L"Clear Rx", L"-", L"Copy to Heard Callsign", L"Copy to Number Heard",
                                            L"-", L"Copy to Worked Callsign", L"Copy to Number Worked"};
    auto with = [&](const wchar_t* first) {
        std::vector<std::wstring> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], with(L"[x] Receiving enabled"));
    EXPECT_EQ(seen[1], with(L"Receiving enabled")) << "receiving was off as the menu opened";
}

// The command chosen comes after the release that opened the menu, as the system posts it: receiving
// switched on again with text selected shows what was held at the next tick (hold-off 0, not 4).
TEST_F(RxWindowSeam, TheReleaseCountsBeforeTheCommandItsMenuChose) {
    SendMessageW(pane, EM_SETSEL, 11, 18);  // QQ9QQ/P
    window.core.mnuRxEnableClick();
    ASSERT_FALSE(window.core.IsChecked(rx::ids::kMnuRxEnable));
    g_inMenu = [](HWND) {
        e2e::PressKey(VK_DOWN);
        e2e::PressKey(VK_RETURN);
    };
    RightClick(On(L"QQ9QQ"));
    const std::string command = "command " + std::to_string(rx::ids::kMnuRxEnable);
    ASSERT_TRUE(PumpUntil([&] { return window.Logged(command) > 0; })) << "no command came from the menu";
    EXPECT_EQ(window.log, (std::vector<std::string>{"press", "menu", "release", command}));
    EXPECT_TRUE(window.core.IsChecked(rx::ids::kMnuRxEnable));
    EXPECT_TRUE(window.ShowsOnTheNextTick()) << "the release with text selected held the text back";
}

// A double-click whose release comes outside the pane still picks the word there, as in an edit;
// a later click in the pane then opens no menu.
TEST_F(RxWindowSeam, TheDoubleClicksReleaseReachesThePaneWhereverItComes) {
    g_inMenu = [](HWND) { EndMenu(); };
    RECT frame{};
    GetWindowRect(window.Hwnd(), &frame);
    const POINT word = On(L"QQ9QQ"), outside{frame.right + 150, frame.bottom + 150};
    Send({MoveTo(word), Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP), Mouse(MOUSEEVENTF_LEFTDOWN)});
    // A hand releases well after the double-click has been handled; input already queued went
    // where it was aimed when it came.
    ASSERT_TRUE(PumpUntil([&] { return window.Logged("press") == 2; })) << "no double-click";
    Send({MoveTo(outside), Mouse(MOUSEEVENTF_LEFTUP)});
    WaitForRelease(2);
    EXPECT_EQ(window.log, (std::vector<std::string>{"press", "release", "double-click", "press", "menu", "release"}))
        << "the pick opens its menu inside the release's handling";
    window.core.PopupMenuCommand(rx::ids::kC2);  // "Copy to Heard Callsign", the menu gone
    EXPECT_EQ(window.Copied(), std::vector<std::u16string>{u"QQ9QQ/P"});

    // A release is logged once handled to its end: a menu it opened would be logged before it.
    Send({MoveTo(On(L"TEST")), Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
    WaitForRelease(3);
    EXPECT_EQ(window.Logged("menu"), 1u) << "a later click opened a menu nobody asked for";
}

// The main window of the test: the active one, with the focus in its edit field, beside the RX window.
class OtherWindow {
public:
    OtherWindow() {
        window_ = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 760, 60, 240, 120, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        field_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 150, 24, window_, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    }
    ~OtherWindow() { DestroyWindow(window_); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    bool TakeTheFocus() const {
        SetForegroundWindow(window_);
        SetFocus(field_);
        return PumpUntil([&] { return HasTheFocus(); });
    }
    bool HasTheFocus() const {
        return GetForegroundWindow() == window_ && GetActiveWindow() == window_ && GetFocus() == field_;
    }

private:
    HWND window_ = nullptr, field_ = nullptr;
};

// Real input on the pane of an inactive RX window: a Ctrl+click picks the marked word under the mouse
// and leaves which window is active, the focus and the pane's selection as they were; its release
// still reaches the pane. A plain click afterwards is one as ever.
TEST_F(RxWindowSeam, ACtrlClickPicksTheWordAndLeavesTheActiveWindowTheFocusAndTheSelectionAlone) {
    window.pane.AddRxText(u"5NN 014\r\n");
    SendMessageW(pane, EM_SETSEL, 3, 7);  // TEST
    OtherWindow other;
    ASSERT_TRUE(other.TakeTheFocus());
    window.log.clear();

    ClickWith({VK_CONTROL}, On(L"QQ9QQ/P"));
    WaitForRelease(1);
    ClickWith({VK_CONTROL, VK_SHIFT}, On(L"014"));
    WaitForRelease(2);
    EXPECT_EQ(window.Copied(), (std::vector<std::u16string>{u"QQ9QQ/P", u"014"}));
    EXPECT_EQ(window.FieldsSet(), (std::vector<fields::Field>{fields::Field::CallHRD, fields::Field::NR2}));
    EXPECT_TRUE(other.HasTheFocus()) << "the RX window took the focus";
    DWORD start = 0, end = 0;
    SendMessageW(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 7u) << "the selection moved";
    EXPECT_FALSE(window.ShowsOnTheNextTick()) << "the release with the selection left counts as one";

    // A double-click with Ctrl held picks once and opens no menu; its release still reaches the pane.
    ClickWith({VK_CONTROL}, On(L"5NN"), 2);
    WaitForRelease(4);
    EXPECT_EQ(window.log, (std::vector<std::string>{"press", "release", "press", "release", "press", "release",
                                                    "double-click", "press", "release"}));
    EXPECT_EQ(window.Copied(), (std::vector<std::u16string>{u"QQ9QQ/P", u"014", u"522"}));
    EXPECT_TRUE(other.HasTheFocus());
    SendMessageW(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 7u) << "the double-click selected a word";

    // A plain click activates the RX window and places the caret, as ever, and picks nothing.
    Send({MoveTo(On(L"TEST")), Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
    WaitForRelease(5);
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == pane; })) << "a plain click leaves the focus elsewhere";
    EXPECT_EQ(GetForegroundWindow(), window.Hwnd());
    SendMessageW(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end);
    EXPECT_EQ(window.Copied().size(), 3u);
}

}  // namespace
}  // namespace corvane
