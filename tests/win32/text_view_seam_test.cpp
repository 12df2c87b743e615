// The text view against the real edit control under Wine: the same messages give the same text, rows
// and selection; and the view's own pieces (word pick, positions, colours, menu, caret) behave as an
// edit's do.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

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

// WM_GETTEXT counts the closing null in the buffer size it is given but not in the length it
// returns. So the buffer is one longer than the text and is then cut to the returned count; an
// empty text uses a buffer of 1 and comes back empty.
std::wstring Text(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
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
    // EM_GETSEL gives the lower end first even for a backward selection, so the length cannot go
    // below zero. CR and LF each count as one position, here as in Text.
    return Text(window).substr(start, end - start);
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

POINT PosFromChar(HWND window, std::size_t position) {
    const auto packed = static_cast<DWORD>(SendMessageW(window, EM_POSFROMCHAR, position, 0));
    // The halves are signed: a character scrolled off to the left has a negative x, which without
    // the casts to short would read as a large positive one. The answer -1, for no such character,
    // becomes the point (-1, -1).
    return POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

// One message of a sequence, sent alike to an edit and to the view.
struct Op {
    enum Kind { SetText, SetNoText, SetSel, ReplaceSel } kind;
    std::wstring text;
    // Used by SetSel alone. Signed and wide enough for both -1 and 0x7FFFFFFF, the special ends
    // that the cases send.
    long long start = 0, end = 0;
};

Op SetTextOp(std::wstring text) { return {Op::SetText, std::move(text)}; }
Op SetSelOp(long long start, long long end) { return {Op::SetSel, L"", start, end}; }
Op ReplaceOp(std::wstring text) { return {Op::ReplaceSel, std::move(text)}; }

void Send(HWND window, const Op& op) {
    switch (op.kind) {
    case Op::SetText: SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(op.text.c_str())); break;
    // A null text pointer, which is not the same message as an empty string.
    case Op::SetNoText: SendMessageW(window, WM_SETTEXT, 0, 0); break;
    case Op::SetSel: SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(op.start), static_cast<LPARAM>(op.end)); break;
    // FALSE means the change need not be undoable.
    case Op::ReplaceSel: SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(op.text.c_str())); break;
    }
}

// Each test gets a fresh edit and a fresh view of the same size, style and font under the shared
// parent. The edit serves as the reference: Both sends one message to the two of them, and
// ExpectSameAsEdit then compares their answers. Tests of the view's own pieces talk to the view
// alone.
class TextViewSeam : public ::testing::Test {
protected:
    // One parent for the whole suite: under Wine without a window manager, destroying a shown
    // top-level window waits about two seconds.
    static void SetUpTestSuite() {
        // Must come before the first Child call, which creates a window of this class by name.
        ui::win32::RegisterTextViewClass();
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kParentClass;
        RegisterClassW(&wc);
        // Shown at once, because the paint, pixel and focus tests need children that are really
        // visible.
        parent = CreateWindowExW(0, kParentClass, L"text view seam", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 360,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // A negative height asks for the height of the characters, not of the whole cell.
        font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    }
    static void TearDownTestSuite() {
        DestroyWindow(parent);
        // After the windows, so that no control still holds the font when it is deleted.
        DeleteObject(font);
    }
    void SetUp() override {
        // Set before the children exist, so that nothing they send while being created is missed.
        SetWindowLongPtrW(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));
        edit = Child(L"EDIT", 0);
        // The edit covers y 0 to 142, so starting at 150 keeps the two from overlapping; an
        // overlap would spoil the painting and pixel checks.
        view = Child(ui::win32::kTextViewClass, 150);
    }
    void TearDown() override {
        DestroyWindow(edit);
        DestroyWindow(view);
        // The log is a member of the fixture and ends with the test, while the parent lives on.
        // Without this ParentProc would write through a dead pointer.
        SetWindowLongPtrW(parent, GWLP_USERDATA, 0);
    }
    HWND Child(const wchar_t* className, int y) {
        // The same size for both classes matters: how far Page Up and Page Down go depends on the
        // height of the pane.
        HWND child = CreateWindowExW(0, className, L"", kPaneStyle, 0, y, 574, 142, parent, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return child;
    }

    void Both(const Op& op) {
        Send(edit, op);
        Send(view, op);
    }

    // Everything that the edit control answers about its text must be answered alike.
    void ExpectSameAsEdit() {
        const std::wstring text = Text(edit);
        // The loops below take their bounds from the edit's text and row count, so a difference in
        // either ends the comparison here. An ASSERT leaves only this function, not the test that
        // called it.
        ASSERT_EQ(Text(view), text);
        EXPECT_EQ(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0), SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
        EXPECT_EQ(Selection(view), Selection(edit));
        const LRESULT lines = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
        ASSERT_EQ(SendMessageW(view, EM_GETLINECOUNT, 0, 0), lines);
        // Goes one past the last row on purpose, to compare the answers for a row that does not
        // exist as well.
        for (WPARAM line = 0; line <= static_cast<WPARAM>(lines); ++line) {
            EXPECT_EQ(SendMessageW(view, EM_LINEINDEX, line, 0), SendMessageW(edit, EM_LINEINDEX, line, 0)) << line;
            EXPECT_EQ(Line(view, line), Line(edit, line)) << line;
        }
        // Includes the position just after the last character, where the caret stands after an
        // append.
        for (std::size_t position = 0; position <= text.size(); ++position) {
            EXPECT_EQ(SendMessageW(view, EM_LINEFROMCHAR, position, 0), SendMessageW(edit, EM_LINEFROMCHAR, position, 0))
                << position;
            EXPECT_EQ(SendMessageW(view, EM_LINELENGTH, position, 0), SendMessageW(edit, EM_LINELENGTH, position, 0))
                << position;
        }
        // The forms that read the selection.
        EXPECT_EQ(SendMessageW(view, EM_LINEINDEX, static_cast<WPARAM>(-1), 0),
                  SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(-1), 0));
        EXPECT_EQ(SendMessageW(view, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0),
                  SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
        // A buffer too small for the text.
        wchar_t small[4]{};
        wchar_t smallEdit[4]{};
        // The size 4 includes the closing null, so at most 3 characters fit: "abc def" comes back
        // as "abc".
        EXPECT_EQ(SendMessageW(view, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(small)),
                  SendMessageW(edit, WM_GETTEXT, 4, reinterpret_cast<LPARAM>(smallEdit)));
        EXPECT_EQ(std::wstring(small), std::wstring(smallEdit));
    }

    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object; the parent
    // and the font serve every test of the suite.
    static inline HWND parent = nullptr;
    static inline HFONT font = nullptr;
    ParentLog log;
    HWND edit = nullptr, view = nullptr;
};

TEST_F(TextViewSeam, SameMessagesGiveTheSameTextRowsAndSelectionAsAnEdit) {
    const long long kEnd = 0x7FFFFFFF;  // past any end, as the pane's appends and "to the end" send it
    // Positions count CR and LF separately. In "one\r\ntwo\r\nthree" the range 2 to 10 runs from
    // the "e" of the first row up to the "t" of the third, so putting "-" there leaves the single
    // row "on-three". In "a\r\nb\r\nc" the range 3 to 6 is "b" with its break, which leaves
    // "a\r\nc".
    const struct {
        const char* name;
        std::vector<Op> ops;
    } cases[] = {
        {"rows of a set text", {SetTextOp(L"abc def\r\nxy"), SetTextOp(L"\r\n\r\n"), SetTextOp(L"")}},
        {"no text at all", {SetTextOp(L"CQ"), {Op::SetNoText, L""}}},
        {"replace inside a row", {SetTextOp(L"CQ TEST"), SetSelOp(3, 7), ReplaceOp(L"DX")}},
        {"CR LF in the inserted text makes rows", {SetTextOp(L"AB"), SetSelOp(1, 1), ReplaceOp(L"1\r\n2\r\n3")}},
        {"a replace across rows joins them", {SetTextOp(L"one\r\ntwo\r\nthree"), SetSelOp(2, 10), ReplaceOp(L"-")}},
        {"a whole row goes with its break", {SetTextOp(L"a\r\nb\r\nc"), SetSelOp(3, 6), ReplaceOp(L"")}},
        {"appends as the pane makes them",
         {SetTextOp(L""), SetSelOp(0, 0), ReplaceOp(L"CQ"), SetSelOp(kEnd, kEnd), ReplaceOp(L"\r\n"),
          SetSelOp(4, 4), ReplaceOp(L"DE QQ9QQ"), SetSelOp(kEnd, kEnd), ReplaceOp(L"\r\n"), SetSelOp(13, 13)}},
        {"the caret between the final CR and LF", {SetTextOp(L"CQ\r\nDE\r\n"), SetSelOp(7, 7)}},
        {"start past end, -1 forms and clamping",
         {SetTextOp(L"abc def\r\nxy"), SetSelOp(5, 2), SetSelOp(-1, 0), SetSelOp(3, -1), SetSelOp(0, -1),
          SetSelOp(100, 200), ReplaceOp(L"!")}},
        {"a backward selection replaced", {SetTextOp(L"hello world"), SetSelOp(8, 2), ReplaceOp(L"X\r\n")}},
        {"everything selected and replaced", {SetTextOp(L"one\r\ntwo"), SetSelOp(0, -1), ReplaceOp(L"new\r\n")}},
        {"a selection over a break", {SetTextOp(L"ab\r\ncd\r\nef"), SetSelOp(1, 5), SetSelOp(9, 3)}},
    };
    // Each case begins by setting a text, so it does not depend on what the case before left in
    // the controls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            SCOPED_TRACE("after message " + std::to_string(i));
            Both(c.ops[i]);
            // Compared after each message and not just at the end, so the trace names the first
            // message at which the two part.
            ExpectSameAsEdit();
        }
    }
}

// Many edits at random places, never splitting a CR LF pair (an edit control treats lone ones its own way).
TEST_F(TextViewSeam, RandomEditsKeepTheViewAndAnEditAlike) {
    // Breaks appear only as whole CR LF pairs, so joining two pieces cannot produce a lone CR or
    // LF.
    const std::wstring pieces[] = {L"CQ", L" ", L"DE ", L"\r\n", L"QQ9QQ/P", L"5NN\r\n", L"\r\n\r\n", L""};
    // The seed is fixed, so a failing step number can be reached again by running the test again.
    std::mt19937 random(7);
    auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    for (int step = 0; step < 300; ++step) {
        const std::wstring text = Text(edit);
        std::vector<std::size_t> places;
        // Leaves out the place between a CR and its LF: "A\r\nB" offers 0, 1, 3 and 4. The tests
        // for both ends come first, so p - 1 is never taken at 0. Place 0 is in the list even for
        // an empty text, so pick always has something to choose from.
        for (std::size_t p = 0; p <= text.size(); ++p)
            if (p == 0 || p == text.size() || !(text[p - 1] == L'\r' && text[p] == L'\n')) places.push_back(p);
        // Drawn independently, so the start may lie after the end and backward selections are
        // covered too.
        const std::size_t a = places[pick(places.size())], b = places[pick(places.size())];
        std::wstring insert = pieces[pick(std::size(pieces))] + pieces[pick(std::size(pieces))];
        // With nothing to insert, the replace only deletes the selected range, so the text stops
        // growing until it is short again.
        if (text.size() > 300) insert.clear();  // keeps it short enough to compare every position
        SCOPED_TRACE("step " + std::to_string(step));
        if (step % 50 == 0) Both(SetTextOp(insert));
        Both(SetSelOp(static_cast<long long>(a), static_cast<long long>(b)));
        Both(ReplaceOp(insert));
        ExpectSameAsEdit();
        // Once the two differ, later steps would only repeat the failure.
        if (HasFailure()) return;
    }
}

// Wine's edit control answers the selection form of EM_LINELENGTH its own way; the view answers as
// Windows documents it: the characters of the selection's rows that lie outside the selection.
TEST_F(TextViewSeam, LineLengthOfTheSelectionCountsWhatItsRowsHoldOutsideIt) {
    // Breaks are not counted. In "ab\r\ncd\r\nef" the range 3 to 9 takes in all of the middle row;
    // the first row has its 2 letters outside and the last has the "f", 3 in all. In "abc def" the
    // range 2 to 5 takes 3 of 7 characters and leaves 4. With nothing selected the caret's whole
    // row counts, so "ab" gives 2.
    const struct {
        const wchar_t* text;
        WPARAM start, end;
        LRESULT unselected;
    } cases[] = {
        {L"abc def\r\nxy", 5, 2, 4},
        {L"hello world", 8, 2, 5},
        {L"ab\r\ncd\r\nef", 9, 3, 3},
        {L"ab\r\ncd", 1, 1, 2},
    };
    for (const auto& c : cases) {
        SetWindowTextW(view, c.text);
        SendMessageW(view, EM_SETSEL, c.start, c.end);
        EXPECT_EQ(SendMessageW(view, EM_LINELENGTH, static_cast<WPARAM>(-1), 0), c.unselected) << c.start << " to " << c.end;
    }
}

TEST_F(TextViewSeam, TextEndingInABreakHasAnEmptyRowAfterIt) {
    SetWindowTextW(view, L"AB\r\n");
    EXPECT_EQ(SendMessageW(view, EM_GETLINECOUNT, 0, 0), 2);
    // The text has 4 characters, so the empty row starts at the text's very end.
    EXPECT_EQ(SendMessageW(view, EM_LINEINDEX, 1, 0), 4);
    EXPECT_EQ(SendMessageW(view, EM_LINELENGTH, 4, 0), 0);
    EXPECT_EQ(SendMessageW(view, EM_LINEFROMCHAR, 4, 0), 1);
    EXPECT_EQ(Line(view, 1), L"");
    SetWindowTextW(view, L"");
    EXPECT_EQ(SendMessageW(view, EM_GETLINECOUNT, 0, 0), 1) << "an empty text is one empty row";
}

// A contest weekend's text: appends at the end must not slow down with what is already there.
TEST_F(TextViewSeam, TwoMegabytesStillTakeAppends) {
    std::wstring big;
    const std::wstring row = std::wstring(58, L'K') + L"\r\n";
    while (big.size() < 2u * 1024 * 1024) big += row;
    SetWindowTextW(view, big.c_str());
    // Each row of the big text ends in a break, so this count includes an empty last row, the one
    // the first append fills.
    const LRESULT rowsBefore = SendMessageW(view, EM_GETLINECOUNT, 0, 0);
    const std::wstring append = L"QQ9QQ/P 5NN 001\r\n";
    for (int i = 0; i < 5000; ++i) {
        // Start -1 drops the selection; the next message puts the caret at the end, since a
        // position past the text is cut back to its length.
        SendMessageW(view, EM_SETSEL, static_cast<WPARAM>(-1), 0);
        SendMessageW(view, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
        SendMessageW(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(append.c_str()));
        SendMessageW(view, EM_SCROLLCARET, 0, 0);
    }
    const auto length = static_cast<std::size_t>(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(length, big.size() + 5000 * append.size());
    EXPECT_EQ(SendMessageW(view, EM_GETLINECOUNT, 0, 0), rowsBefore + 5000);
    // The first append fills row rowsBefore - 1, so the last of the 5000 fills row rowsBefore +
    // 4998. The empty row after it, checked next, starts at the text's length.
    EXPECT_EQ(Line(view, static_cast<WPARAM>(rowsBefore + 4998)), L"QQ9QQ/P 5NN 001");
    EXPECT_EQ(SendMessageW(view, EM_LINEINDEX, static_cast<WPARAM>(rowsBefore + 4999), 0),
              static_cast<LRESULT>(length));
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
    std::wstring text;
    // 30 rows are more than the pane can show, so the view is already scrolled when the first
    // append comes.
    for (int row = 0; row < 30; ++row) text += L"CQ TEST DE QQ" + std::to_wstring(row) + L"QQ/P 5NN\r\n";
    SetWindowTextW(view, text.c_str());
    // Whole rows, a part of a row, the rest of it with the start of the next, and empty rows. The
    // last one adds 11 rows, more than fit in a pane of 142 pixels with characters 13 high, so no
    // row drawn before can stay in view.
    const std::vector<std::wstring> appends = {L"TU 5NN\r\n", L"QQ9", L"QQ/P\r\nDE", L" OK1AB\r\n\r\n\r\n", L"K\r\n",
                                               L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n"};
    SendMessageW(view, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    SendMessageW(view, EM_SCROLLCARET, 0, 0);
    // Paints the starting picture now; an append can only move rows that have been drawn.
    UpdateWindow(view);
    for (const std::wstring& append : appends) {
        SendMessageW(view, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
        SendMessageW(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(append.c_str()));
        SendMessageW(view, EM_SCROLLCARET, 0, 0);
        UpdateWindow(view);
        // Taken before the whole view is marked for painting, so it still shows what the append's
        // own painting left.
        const std::vector<std::uint32_t> scrolled = Pixels(view);
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
        // Compared inside EXPECT_TRUE so that a failure does not print the pixel values.
        EXPECT_TRUE(scrolled == Pixels(view)) << "after adding \"" << std::string(append.begin(), append.end()) << "\"";
    }
}

// Words are runs between blanks, tabs and line breaks; the blanks after a word come with it, as in an edit.
TEST_F(TextViewSeam, DoubleClickSelectsTheWordUnderTheMouse) {
    // Positions count from 0. In the first text 12 is the second "Q" of "QQ9QQ/P," and 16 its
    // slash; both give the same word, so a slash or comma does not end one. In "CQ  TEST" position
    // 3 is the second blank, which belongs to the word before it.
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
        SetWindowTextW(view, c.text);
        SendMessageW(view, EM_SETSEL, 0, 0);
        POINT at{};
        if (c.at < wcslen(c.text)) {
            // The middle of the character's cell.
            const POINT left = PosFromChar(view, c.at), right = PosFromChar(view, c.at + 1);
            // The next character is on the same row for most clicks, and the middle of the two is
            // used. For the final "K" at 20 there is no character 21, so its point is (-1, -1);
            // the rows differ and the click goes 2 pixels into the cell instead.
            at = POINT{right.y == left.y ? (left.x + right.x) / 2 : left.x + 2, left.y + 3};
        } else {
            // In the first row, well right of its text but still inside the 574 pixel wide pane.
            at = POINT{500, 3};
        }
        SendMessageW(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(SelectedText(view), c.selected);
    }
}

TEST_F(TextViewSeam, PositionsAndCharactersRoundTrip) {
    std::wstring text;
    for (int row = 0; row < 20; ++row) text += L"CQ\tTEST DE QQ" + std::to_wstring(row) + L"QQ/P\r\n";
    // Far wider than the pane, so that the last pass runs with the view scrolled sideways as well.
    text += std::wstring(300, L'W') + L" END";
    SetWindowTextW(view, text.c_str());
    RECT client{};
    GetClientRect(view, &client);
    auto roundTrips = [&](const char* how) {
        SCOPED_TRACE(how);
        int checked = 0;
        for (std::size_t p = 0; p < text.size(); ++p) {
            if (text[p] == L'\n') continue;  // inside a break: shown where its CR is
            const POINT at = PosFromChar(view, p);
            // Only characters in sight can be found again from a point; the rest are left out.
            if (!PtInRect(&client, at)) continue;
            const auto row = static_cast<WORD>(SendMessageW(view, EM_LINEFROMCHAR, p, 0));
            // The answer packs the position in the low word and the row in the high word. This
            // holds only while positions stay below 65536; the text here has about 700 characters.
            EXPECT_EQ(SendMessageW(view, EM_CHARFROMPOS, 0, MAKELPARAM(at.x, at.y)), MAKELONG(p, row)) << p;
            ++checked;
        }
        // Makes sure the loop really compared something and did not skip every character as out of
        // sight.
        EXPECT_GT(checked, 20);
    };
    roundTrips("at the top");
    SendMessageW(view, EM_LINESCROLL, 0, 5);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 5);
    EXPECT_EQ(PosFromChar(view, static_cast<std::size_t>(SendMessageW(view, EM_LINEINDEX, 5, 0))).y, 0);
    roundTrips("five rows down");
    SendMessageW(view, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    SendMessageW(view, EM_SCROLLCARET, 0, 0);
    // The long row has 304 characters, so this is one of its first, which must now lie left of the
    // pane.
    EXPECT_LT(PosFromChar(view, text.size() - 300).x, 0) << "scrolled right to the end of the long row";
    roundTrips("at the end of the long row");

    // The edit control's answers at the edges.
    EXPECT_EQ(SendMessageW(view, EM_POSFROMCHAR, text.size(), 0), -1) << "no character at the end";
    EXPECT_EQ(SendMessageW(view, EM_CHARFROMPOS, 0, MAKELPARAM(-5, -5)), -1) << "outside the window";
    SetWindowTextW(view, L"CQ\r\nDE");
    const POINT afterQ = PosFromChar(view, 2);
    EXPECT_GT(afterQ.x, PosFromChar(view, 1).x) << "a break shows where its row ends";
    EXPECT_EQ(PosFromChar(view, 3).x, afterQ.x);
    // The answer is 2, the place before the CR, and not a place inside or after the break.
    EXPECT_EQ(SendMessageW(view, EM_CHARFROMPOS, 0, MAKELPARAM(400, afterQ.y + 2)), MAKELONG(2, 0))
        << "right of a row: its end";
}

// The same keys move the caret and the selection as in an edit; Shift is read from the keyboard state.
TEST_F(TextViewSeam, KeysMoveTheCaretAsInAnEdit) {
    auto press = [&](UINT key, bool shift, bool control) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[VK_CONTROL] = control ? 0x80 : 0;
        // Sets the key state of this thread, which the controls read because they run on it. It
        // must be done before the key messages are sent.
        SetKeyboardState(keys);
        SendMessageW(edit, WM_KEYDOWN, key, 0);
        SendMessageW(view, WM_KEYDOWN, key, 0);
    };
    // The steps build on each other, each starting from the caret and selection the last one left.
    // From 2, End goes to 9, the end of the first row, and Right then goes to 11, over CR and LF
    // together.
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
    Both(SetTextOp(L"XXXX XXXX\r\nXXXXXXX\r\nXX\r\nXXXXXXXXXXXX"));
    Both(SetSelOp(2, 2));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        press(step.key, step.shift, step.control);
        // EM_GETSEL does not tell which end the caret is at; a difference there shows in a later
        // step that moves from it.
        EXPECT_EQ(Selection(view), Selection(edit));
    }
    // Releases Shift and Control in the thread's key state, which would otherwise carry over into
    // later tests.
    press(0, false, false);
}

TEST_F(TextViewSeam, MouseClickDragAndShiftClickSelect) {
    SetWindowTextW(view, L"CQ TEST DE QQ9QQ/P\r\n5NN 001");
    // A point on the character's left edge, so the caret lands before it, and 3 pixels down to be
    // inside the row.
    auto at = [&](std::size_t position) {
        const POINT point = PosFromChar(view, position);
        return MAKELPARAM(point.x, point.y + 3);
    };
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at(3));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{3})) << "a click puts the caret";
    // The first row has 18 characters and its break 2, so 23 is just after "5NN" in the second
    // row.
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, at(23));
    SendMessageW(view, WM_LBUTTONUP, 0, at(23));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{23})) << "a drag selects, over the break too";
    SendMessageW(view, WM_MOUSEMOVE, 0, at(5));
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{23})) << "after the release the mouse selects nothing";
    // The drag's start at 3 stays fixed and only the other end moves, from 23 to 8. Here Shift
    // comes with the mouse message itself.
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
    std::wstring text;
    for (int row = 0; row < 40; ++row) text += L"CQ TEST\r\n";
    SetWindowTextW(view, text.c_str());
    const SCROLLINFO top = bar(SB_VERT);
    // The range counts from 0, so 41 rows end at 40.
    EXPECT_EQ(top.nMax, 40) << "40 rows and the empty one after the last break";
    EXPECT_EQ(top.nPos, 0);
    EXPECT_GT(top.nPage, 3u);
    SendMessageW(view, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    SendMessageW(view, EM_SCROLLCARET, 0, 0);
    // The position is the first row in sight: with a page of 8 rows, for example, it would be 41 -
    // 8 = 33.
    EXPECT_EQ(bar(SB_VERT).nPos, 41 - static_cast<int>(top.nPage)) << "the caret's row at the bottom";
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), bar(SB_VERT).nPos);
    SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_LT(bar(SB_VERT).nPos, 41 - static_cast<int>(top.nPage)) << "the wheel scrolls up";
    SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 0);

    const int narrow = bar(SB_HORZ).nMax;
    const std::wstring wide = std::wstring(200, L'W') + L"\r\n";
    // The caret is still at the text's end although the view was scrolled to the top, so the wide
    // row is added there.
    SendMessageW(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
    const int widest = bar(SB_HORZ).nMax;
    EXPECT_GT(widest, narrow + 1000) << "a wider row widens the range";
    // Exactly the wide row with its break, so the replace below takes the text back to what it
    // was.
    SendMessageW(view, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size() + wide.size()));
    SendMessageW(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    EXPECT_EQ(bar(SB_HORZ).nMax, widest) << "and it stays when the row goes";
}

// The parent colours the view with the message a read-only edit sends, and the theme takes it as a field.
TEST_F(TextViewSeam, ColoursComeFromTheParentAsForAReadOnlyEdit) {
    SetWindowTextW(edit, L"CQ");
    SetWindowTextW(view, L"CQ");
    // Makes both children paint before the call returns, so their colour messages are in the log
    // when it is read.
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Needed before the comparison: operator[] adds a 0 for a missing window, so two controls that
    // had sent nothing would seem to agree.
    ASSERT_TRUE(log.colourMessage.count(edit));
    EXPECT_EQ(log.colourMessage[view], log.colourMessage[edit]);

    const ui::ThemePalette& palette = *ui::FindTheme(ui::kCorvaneTheme);
    const ui::win32::ThemePainter painter(palette);
    HDC dc = GetDC(view);
    // Called directly on a device context of the view, so the painter's choice of colours can be
    // read back without a paint.
    painter.ControlColor(view, dc);
    EXPECT_EQ(GetTextColor(dc), palette.fieldText);
    EXPECT_EQ(GetBkColor(dc), palette.fieldBack);
    ReleaseDC(view, dc);
}

TEST_F(TextViewSeam, RightButtonRaisesTheParentsMenuAndKeepsTheSelection) {
    SetWindowTextW(view, L"CQ TEST");
    SendMessageW(view, EM_SETSEL, 3, 7);
    SendMessageW(view, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 5));
    SendMessageW(view, WM_RBUTTONUP, 0, MAKELPARAM(10, 5));
    // The message must name the view as its source even though the parent is the one that receives
    // it.
    EXPECT_EQ(log.contextMenuFrom, view);
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{3}, DWORD{7}));
}

TEST_F(TextViewSeam, CopyTakesTheSelectionAndControlATheWholeText) {
    SetWindowTextW(view, L"CQ\r\nDE QQ9QQ");
    SendMessageW(view, EM_SETSEL, 1, 6);
    SendMessageW(view, WM_COPY, 0, 0);
    // Opens only if the view has closed the clipboard again after copying.
    ASSERT_TRUE(OpenClipboard(parent));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    // The string is copied while the memory is locked. The handle still belongs to the clipboard,
    // so it is unlocked but not freed.
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(data))), L"Q\r\nDE");
    GlobalUnlock(data);
    CloseClipboard();
    SendMessageW(view, WM_CHAR, 1, 0);  // Ctrl+A
    EXPECT_EQ(Selection(view), std::make_pair(DWORD{0}, DWORD{12}));
}

// A caret shows at the selection's end while the view has the focus, and can be hidden as an edit's can.
TEST_F(TextViewSeam, CaretShowsWhileFocused) {
    SetWindowTextW(view, L"CQ\r\nDE QQ9QQ");
    SendMessageW(view, EM_SETSEL, 1, 6);
    // The caret belongs to the window with the focus, so the view must have it before a caret
    // position means anything.
    SetForegroundWindow(parent);
    SetFocus(view);
    ASSERT_EQ(GetFocus(), view);
    POINT caret{};
    GetCaretPos(&caret);
    // The higher end of the selection, as EM_SETSEL puts the caret at the end it is given second.
    const POINT expected = PosFromChar(view, 6);
    EXPECT_EQ(caret.x, expected.x);
    EXPECT_EQ(caret.y, expected.y);
    // Succeeds only for the window that owns the caret, so this also shows that the view made one.
    EXPECT_TRUE(HideCaret(view));
    SendMessageW(view, EM_SETSEL, 3, 3);
    GetCaretPos(&caret);
    EXPECT_EQ(caret.y, PosFromChar(view, 3).y) << "the hidden caret still follows";
}

}  // namespace
}  // namespace corvane
