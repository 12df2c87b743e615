// The text view against the real edit control under Wine: its document's rows are the rows an edit
// makes of the same text, the messages other programs read a pane with answer as an edit's do, and
// the view's own pieces (word pick, positions, keys, scrolling, colours, menu, caret) behave as an
// edit's do.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "e2e/window_lookup.h"
#include "fakes/fake_text_view.h"
#include "platform/win32/wide.h"
#include "ui/text_document.h"
#include "ui/theme_palette.h"
#include "ui/win32/text_view.h"
#include "ui/win32/theme_painter.h"
#include "win32/window_pixels.h"

namespace corvane {
namespace {

constexpr const wchar_t* kParentClass = L"CorvaneTextViewSeamParent";
// ES_READONLY keeps typed keys out but still lets EM_REPLACESEL change the text, which is what the
// tests rely on. ES_AUTOHSCROLL turns word wrap off, so a row ends only at a break and not at the
// pane's width.
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                             WS_VSCROLL | WS_HSCROLL;

// What the children asked of their parent.
struct ParentLog {
    // The last colour message by child window, so the edit's and the view's can be compared.
    std::map<HWND, UINT> colourMessage;
    // Stays null until a WM_CONTEXTMENU arrives; then holds the window that the message names as
    // its source.
    HWND contextMenuFrom = nullptr;
};

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null while the window is being created and between tests, since SetUp sets the pointer and
    // TearDown clears it. Every use below checks it first.
    auto* log = reinterpret_cast<ParentLog*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Only noted here: the message still goes on to DefWindowProcW, which sets up the colours and
    // returns the brush the child paints with.
    if (log && (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC))
        log->colourMessage[reinterpret_cast<HWND>(lParam)] = message;
    if (log && message == WM_CONTEXTMENU) {
        log->contextMenuFrom = reinterpret_cast<HWND>(wParam);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::pair<DWORD, DWORD> Selection(HWND window) {
    // Read through pointers because the packed return value has only 16 bits for each end, and the
    // large-text test has positions above two million.
    DWORD start = 0, end = 0;
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

std::wstring SelectedText(HWND window) {
    const auto [start, end] = Selection(window);
    return e2e::ReadText(window).substr(start, end - start);
}

std::wstring Line(HWND window, WPARAM line) {
    std::vector<wchar_t> buffer(1024, L'\0');
    // EM_GETLINE takes the buffer's size from its first element and writes no closing null, so the
    // string is built from the returned count. A row that does not exist copies nothing and gives
    // an empty string; a row is cut at 1024 characters.
    buffer[0] = static_cast<wchar_t>(buffer.size());
    const auto copied = static_cast<std::size_t>(
        SendMessageW(window, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data())));
    return std::wstring(buffer.data(), copied);
}

std::u16string Number(int n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

void SetSel(HWND window, long long start, long long end) {
    SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

// This thread's keyboard state with Shift and Control down or up as given.
void SetModifiers(bool shift, bool control) {
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Shift and Control let go of, so that what follows reads them up.
void ReleaseModifiers() { SetModifiers(false, false); }

// A key's press sent to the window, with Shift and Control as given; they stay so until changed.
void SendKeyDown(HWND window, UINT key, bool shift = false, bool control = false) {
    SetModifiers(shift, control);
    SendMessageW(window, WM_KEYDOWN, key, 0);
}

class TextViewSeam : public ::testing::Test {
protected:
    // One parent for the whole suite: under Wine without a window manager, destroying a shown
    // top-level window waits about two seconds.
    static void SetUpTestSuite() {
        ui::win32::RegisterTextViewClass();
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kParentClass;
        RegisterClassW(&wc);
        parent = CreateWindowExW(0, kParentClass, L"text view seam", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 360,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    }
    static void TearDownTestSuite() {
        DestroyWindow(parent);
        DeleteObject(font);
    }
    void SetUp() override {
        SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));
        edit = Child(L"EDIT", 0, nullptr);
        ui::win32::TextViewArgs args{document};
        view = Child(ui::win32::kTextViewClass, 150, &args);
    }
    void TearDown() override {
        DestroyWindow(edit);
        DestroyWindow(view);
        SetWindowLongPtrW(parent, GWLP_USERDATA, 0);
    }
    HWND Child(const wchar_t* className, int y, ui::win32::TextViewArgs* args) {
        HWND child = CreateWindowExW(0, className, L"", kPaneStyle, 0, y, 574, 142, parent, nullptr,
                                     GetModuleHandleW(nullptr), args);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return child;
    }
    // The same text in the edit, by its message, and in the view's document.
    void ShowBoth(const std::wstring& text) {
        SetWindowTextW(edit, text.c_str());
        fakes::ShowText(document, win32::FromWide(text));
    }

    // The rows of the view's document are the rows the edit control makes of the same text, and the
    // view's text is read back as the edit's is.
    void ExpectRowsAsEdit() {
        const std::wstring text = e2e::ReadText(edit);
        ASSERT_EQ(e2e::ReadText(view), text);
        EXPECT_EQ(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0), SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
        const ui::TextRows& rows = document.Rows();
        const auto lines = static_cast<std::size_t>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
        ASSERT_EQ(rows.RowCount(), lines);
        for (std::size_t line = 0; line < lines; ++line) {
            EXPECT_EQ(static_cast<LRESULT>(rows.RowStart(line)), SendMessageW(edit, EM_LINEINDEX, line, 0)) << line;
            EXPECT_EQ(win32::ToWide(rows.Row(line)), Line(edit, line)) << line;
        }
        for (std::size_t position = 0; position <= text.size(); ++position) {
            const std::size_t row = rows.RowOf(position);
            EXPECT_EQ(static_cast<LRESULT>(row), SendMessageW(edit, EM_LINEFROMCHAR, position, 0)) << position;
            EXPECT_EQ(static_cast<LRESULT>(rows.Row(row).size()), SendMessageW(edit, EM_LINELENGTH, position, 0)) << position;
        }
        // A buffer too small for the text.
        wchar_t small[4]{};
        wchar_t smallEdit[4]{};
        EXPECT_EQ(SendMessageW(view, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(small)),
                  SendMessageW(edit, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(smallEdit)));
        EXPECT_EQ(std::wstring(small), std::wstring(smallEdit));
    }

    static inline HWND parent = nullptr;
    static inline HFONT font = nullptr;
    ParentLog log;
    ui::TextDocument document;  // the view's, created before it and gone after it
    HWND edit = nullptr, view = nullptr;
};

TEST_F(TextViewSeam, TheDocumentsRowsAreTheRowsAnEditMakesOfTheText) {
    for (const wchar_t* text : {L"abc def\r\nxy", L"\r\n\r\n", L"", L"CQ", L"AB\r\n", L"one\r\ntwo\r\nthree",
                                L"hello world", L"ab\r\ncd\r\nef", L"CQ\r\nDE\r\n"}) {
        SCOPED_TRACE(std::string(text, text + wcslen(text)));
        ShowBoth(text);
        ExpectRowsAsEdit();
    }
}

// Rows replaced and appended at random, as the RX pane changes them, and the edit given the same
// changes with its messages.
TEST_F(TextViewSeam, RowChangesAtRandomKeepTheDocumentAndAnEditAlike) {
    const std::wstring pieces[] = {L"CQ", L" ", L"DE ", L"QQ9QQ/P", L"5NN", L""};
    std::mt19937 random(7);
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    ShowBoth(L"");
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const ui::TextRows& rows = document.Rows();
        if (pick(3) == 0 && rows.Length() < 300) {
            SetSel(edit, rows.Length(), rows.Length());
            SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\r\n"));
            document.AppendRow();
        } else {
            const std::size_t row = pick(rows.RowCount());
            const std::wstring insert = pieces[pick(std::size(pieces))] + pieces[pick(std::size(pieces))];
            SetSel(edit, static_cast<long long>(rows.RowStart(row)), static_cast<long long>(rows.RowEnd(row)));
            SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(insert.c_str()));
            document.ReplaceRow(row, std::u16string(insert.begin(), insert.end()));
        }
        ExpectRowsAsEdit();
        if (HasFailure()) return;
    }
}

// The selection another program sets reads back as an edit's does: past the end means the end, a
// start of -1 keeps the caret, a backward selection stays backward.
TEST_F(TextViewSeam, SetSelMeansWhatItMeansToAnEdit) {
    const long long kEnd = 0x7FFFFFFF;
    const struct {
        const wchar_t* text;
        std::vector<std::pair<long long, long long>> selections;
    } cases[] = {
        {L"abc def\r\nxy", {{5, 2}, {-1, 0}, {3, -1}, {0, -1}, {100, 200}, {8, 8}}},
        {L"CQ\r\nDE\r\n", {{7, 7}, {kEnd, kEnd}, {1, 5}, {9, 3}}},
        {L"", {{0, 0}, {3, 5}, {-1, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + wcslen(c.text)));
        ShowBoth(c.text);
        for (const auto& [start, end] : c.selections) {
            SetSel(edit, start, end);
            SetSel(view, start, end);
            EXPECT_EQ(Selection(view), Selection(edit)) << start << ", " << end;
        }
    }
}

// A contest weekend's text: appends at the end must not slow down with what is already there.
TEST_F(TextViewSeam, TwoMegabytesStillTakeAppends) {
    std::u16string big;
    const std::u16string row = std::u16string(58, u'K') + u"\r\n";
    while (big.size() < 2u * 1024 * 1024) big += row;
    fakes::ShowText(document, big);
    const std::size_t rowsBefore = document.Rows().RowCount();
    const std::u16string append = u"QQ9QQ/P 5NN 001\r\n";
    for (int i = 0; i < 5000; ++i) fakes::AppendText(document, append);
    const auto length = static_cast<std::size_t>(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(length, big.size() + 5000 * append.size());
    EXPECT_EQ(document.Rows().RowCount(), rowsBefore + 5000);
    EXPECT_EQ(document.Rows().Row(rowsBefore + 4998), u"QQ9QQ/P 5NN 001");
    EXPECT_EQ(document.Rows().RowStart(rowsBefore + 4999), length);
    EXPECT_EQ(Selection(view), std::make_pair(static_cast<DWORD>(length), static_cast<DWORD>(length)));
}

// The client area's pixels as the window shows them.
std::vector<std::uint32_t> Pixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return ClientPixels(window, client);
}

// A view scrolled to its end moves the rows already drawn when rows are added, and paints only the
// new ones: the picture must be the one a paint of the whole view gives.
TEST_F(TextViewSeam, AppendsAtTheEndPaintAsAWholeRepaintWould) {
    std::u16string text;
    for (int row = 0; row < 30; ++row) text += u"CQ TEST DE QQ" + Number(row) + u"QQ/P 5NN\r\n";
    fakes::ShowText(document, text);
    const std::vector<std::u16string> appends = {u"TU 5NN\r\n", u"QQ9", u"QQ/P\r\nDE", u" OK1AB\r\n\r\n\r\n", u"K\r\n",
                                                 u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n"};
    fakes::AppendText(document, u"");
    UpdateWindow(view);
    for (const std::u16string& append : appends) {
        fakes::AppendText(document, append);
        UpdateWindow(view);
        const std::vector<std::uint32_t> scrolled = Pixels(view);
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
        EXPECT_TRUE(scrolled == Pixels(view)) << "after adding \"" << std::string(append.begin(), append.end()) << "\"";
    }
}

// Words are runs between blanks, tabs and line breaks; the blanks after a word come with it, as in an edit.
TEST_F(TextViewSeam, DoubleClickSelectsTheWordUnderTheMouse) {
    const struct {
        const wchar_t* text;
        std::size_t at;  // the character clicked; past the text's end: right of its row's end
        const wchar_t* selected;
    } cases[] = {
        {L"CQ TEST DE QQ9QQ/P, K", 12, L"QQ9QQ/P, "},
        {L"CQ TEST DE QQ9QQ/P, K", 16, L"QQ9QQ/P, "},
        {L"CQ TEST DE QQ9QQ/P, K", 4, L"TEST "},
        {L"CQ  TEST", 3, L"CQ  "},
        {L"CQ TEST DE QQ9QQ/P, K", 20, L"K"},
        {L"CQ\r\n5NN 001 K", 9, L"001 "},
        {L"AB\tCD E", 4, L"CD "},
        {L"5NN 001\r\nK", 99, L"001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)) << " at " << c.at);
        fakes::ShowText(document, win32::FromWide(c.text));
        POINT at{};
        if (c.at < wcslen(c.text)) {
            // The middle of the character's cell.
            const POINT left = e2e::CharPosition(view, c.at), right = e2e::CharPosition(view, c.at + 1);
            at = POINT{right.y == left.y ? (left.x + right.x) / 2 : left.x + 2, left.y + 3};
        } else {
            at = POINT{500, 3};
        }
        SendMessageW(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(SelectedText(view), c.selected);
    }
}

// A click on a character's top left puts the caret before it, wherever the view is scrolled to.
TEST_F(TextViewSeam, PositionsAndCharactersRoundTrip) {
    std::u16string text;
    for (int row = 0; row < 20; ++row) text += u"CQ\tTEST DE QQ" + Number(row) + u"QQ/P\r\n";
    text += std::u16string(300, u'W') + u" END";
    fakes::ShowText(document, text);
    RECT client{};
    GetClientRect(view, &client);
    const int rowHeight = e2e::CharPosition(view, document.Rows().RowStart(1)).y - e2e::CharPosition(view, 0).y;
    ASSERT_GT(rowHeight, 0);
    auto click = [&](POINT at) {
        SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        return document.Caret();
    };
    auto roundTrips = [&](const char* how) {
        SCOPED_TRACE(how);
        int checked = 0;
        for (std::size_t p = 0; p < text.size(); ++p) {
            if (text[p] == u'\n') continue;  // inside a break: shown where its CR is
            const POINT at = e2e::CharPosition(view, p);
            // Only where a click brings nothing into view: whole rows, clear of the sides.
            if (at.y < 0 || at.y + rowHeight > client.bottom || at.x < 5 || at.x > client.right - 8) continue;
            EXPECT_EQ(click(POINT{at.x, at.y + 3}), p);
            ++checked;
        }
        EXPECT_GT(checked, 20);
    };
    roundTrips("at the top");
    for (int row = 0; row < 5; ++row) SendMessageW(view, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(e2e::CharPosition(view, document.Rows().RowStart(5)).y, 0);
    roundTrips("five rows down");
    SendKeyDown(view, VK_END, false, true);
    ReleaseModifiers();
    EXPECT_LT(e2e::CharPosition(view, text.size() - 300).x, 0) << "scrolled right to the end of the long row";
    roundTrips("at the end of the long row");

    // The edit control's answers at the edges.
    EXPECT_EQ(SendMessageW(view, EM_POSFROMCHAR, text.size(), 0), -1) << "no character at the end";
    fakes::ShowText(document, u"CQ\r\nDE");
    const POINT afterQ = e2e::CharPosition(view, 2);
    EXPECT_GT(afterQ.x, e2e::CharPosition(view, 1).x) << "a break shows where its row ends";
    EXPECT_EQ(e2e::CharPosition(view, 3).x, afterQ.x);
    EXPECT_EQ(click(POINT{400, afterQ.y + 2}), 2u) << "right of a row: its end";
}

// The same keys move the caret and the selection as in an edit; Shift is read from the keyboard state.
TEST_F(TextViewSeam, KeysMoveTheCaretAsInAnEdit) {
    auto press = [&](UINT key, bool shift, bool control) {
        SendKeyDown(edit, key, shift, control);
        SendKeyDown(view, key, shift, control);
    };
    const struct {
        const char* name;
        UINT key;
        bool shift, control;
    } steps[] = {
        {"end", VK_END, false, false},
        {"right over the break", VK_RIGHT, false, false},
        {"shift end", VK_END, true, false},
        {"left", VK_LEFT, false, false},
        {"home", VK_HOME, false, false},
        {"left over the break", VK_LEFT, false, false},
        {"down", VK_DOWN, false, false},
        {"shift down", VK_DOWN, true, false},
        {"up", VK_UP, false, false},
        {"control end", VK_END, false, true},
        {"shift control home", VK_HOME, true, true},
        {"page down", VK_NEXT, false, false},
        {"shift page up", VK_PRIOR, true, false},
        {"control home", VK_HOME, false, true},
    };
    ShowBoth(L"XXXX XXXX\r\nXXXXXXX\r\nXX\r\nXXXXXXXXXXXX");
    SetSel(edit, 2, 2);
    SetSel(view, 2, 2);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        press(step.key, step.shift, step.control);
        EXPECT_EQ(Selection(view), Selection(edit));
    }
    press(0, false, false);
}

TEST_F(TextViewSeam, MouseClickDragAndShiftClickSelect) {
    fakes::ShowText(document, u"CQ TEST DE QQ9QQ/P\r\n5NN 001");
    auto at = [&](std::size_t position) {
        const POINT point = e2e::CharPosition(view, position);
        return MAKELPARAM(point.x, point.y + 3);
    };
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at(3));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{3})) << "a click puts the caret";
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, at(23));
    SendMessageW(view, WM_LBUTTONUP, 0, at(23));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{23})) << "a drag selects, over the break too";
    SendMessageW(view, WM_MOUSEMOVE, 0, at(5));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{23})) << "after the release the mouse selects nothing";
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, at(8));
    SendMessageW(view, WM_LBUTTONUP, MK_SHIFT, at(8));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{8})) << "shift-click moves the selection's end";
}

TEST_F(TextViewSeam, ScrollBarsFollowTheRowsAndTheWidestRowSeen) {
    auto bar = [&](int which) {
        SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(view, which, &info);
        return info;
    };
    std::u16string text;
    for (int row = 0; row < 40; ++row) text += u"CQ TEST\r\n";
    fakes::ShowText(document, text);
    const SCROLLINFO top = bar(SB_VERT);
    EXPECT_EQ(top.nMax, 40) << "40 rows and the empty one after the last break";
    EXPECT_EQ(top.nPos, 0);
    EXPECT_GT(top.nPage, 3u);
    SendKeyDown(view, VK_END, false, true);
    ReleaseModifiers();
    EXPECT_EQ(bar(SB_VERT).nPos, 41 - static_cast<int>(top.nPage)) << "the caret's row at the bottom";
    EXPECT_EQ(e2e::CharPosition(view, document.Rows().RowStart(static_cast<std::size_t>(bar(SB_VERT).nPos))).y, 0);
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_LT(bar(SB_VERT).nPos, 41 - static_cast<int>(top.nPage)) << "the wheel scrolls up";
    SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(bar(SB_VERT).nPos, 0);
    EXPECT_EQ(e2e::CharPosition(view, 0).y, 0);

    const int narrow = bar(SB_HORZ).nMax;
    fakes::AppendText(document, std::u16string(200, u'W') + u"\r\n");
    const int widest = bar(SB_HORZ).nMax;
    EXPECT_GT(widest, narrow + 1000) << "a wider row widens the range";
    document.ReplaceRow(40, u"");
    EXPECT_EQ(bar(SB_HORZ).nMax, widest) << "and it stays when the row goes";
}

// The parent colours the view with the message a read-only edit sends, and the theme takes it as a field.
TEST_F(TextViewSeam, ColoursComeFromTheParentAsForAReadOnlyEdit) {
    ShowBoth(L"CQ");
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_TRUE(log.colourMessage.count(edit));
    EXPECT_EQ(log.colourMessage[view], log.colourMessage[edit]);

    const ui::ThemePalette& palette = *ui::FindTheme(ui::kCorvaneTheme);
    const ui::win32::ThemePainter painter(palette);
    HDC dc = GetDC(view);
    painter.ControlColor(view, dc);
    EXPECT_EQ(GetTextColor(dc), palette.fieldText);
    EXPECT_EQ(GetBkColor(dc), palette.fieldBack);
    ReleaseDC(view, dc);
}

TEST_F(TextViewSeam, RightButtonRaisesTheParentsMenuAndKeepsTheSelection) {
    fakes::ShowText(document, u"CQ TEST");
    SendMessageW(view, EM_SETSEL, 3, 7);
    SendMessageW(view, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 5));
    SendMessageW(view, WM_RBUTTONUP, 0, MAKELPARAM(10, 5));
    EXPECT_EQ(log.contextMenuFrom, view);
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{7}));
}

TEST_F(TextViewSeam, CopyTakesTheSelectionAndControlATheWholeText) {
    fakes::ShowText(document, u"CQ\r\nDE QQ9QQ");
    SendMessageW(view, EM_SETSEL, 1, 6);
    SendMessageW(view, WM_COPY, 0, 0);
    ASSERT_TRUE(OpenClipboard(parent));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(data))), L"Q\r\nDE");
    GlobalUnlock(data);
    CloseClipboard();
    SendMessageW(view, WM_CHAR, 1, 0);  // Ctrl+A
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{0}, DWORD{12}));
}

// A caret shows at the selection's end while the view has the focus, and can be hidden as an edit's can.
TEST_F(TextViewSeam, CaretShowsWhileFocused) {
    fakes::ShowText(document, u"CQ\r\nDE QQ9QQ");
    SendMessageW(view, EM_SETSEL, 1, 6);
    SetForegroundWindow(parent);
    SetFocus(view);
    ASSERT_EQ(GetFocus(), view);
    POINT caret{};
    GetCaretPos(&caret);
    const POINT expected = e2e::CharPosition(view, 6);
    EXPECT_EQ(caret.x, expected.x);
    EXPECT_EQ(caret.y, expected.y);
    EXPECT_TRUE(HideCaret(view));
    SendMessageW(view, EM_SETSEL, 3, 3);
    GetCaretPos(&caret);
    EXPECT_EQ(caret.y, e2e::CharPosition(view, 3).y) << "the hidden caret still follows";
}

}  // namespace
}  // namespace corvane
