// A read-only multi-line text window that answers the edit control's messages, at a cost that follows
// the change rather than the size of the text.
#include "ui/win32/text_view.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/win32/exception_boundary.h"
#include "platform/win32/wide.h"
#include "ui/text_view_model.h"
#include "ui/win32/text_measure.h"

namespace corvane::ui::win32 {

namespace {

using ui::CaretMove;
using ui::TextRows;
using ui::TextSpan;
// A window procedure passes messages to the TextView kept in the window's extra bytes. That object
// holds the scroll offsets, focus and drag state, and leaves the text, the selection and caret
// arithmetic to its model. Input and edit messages change the model or the offsets, invalidate
// what looks different and bring the caret and scroll bars into line; the drawing itself waits for
// the next paint. Scrolling requests meet in ScrollTo, which clamps them, so callers may ask for
// places beyond either end.
constexpr int kMargin = 4;            // pixels left and right of the text, as the edit control leaves
constexpr UINT_PTR kDragTimer = 1;    // scrolls while a drag holds the mouse outside the window
constexpr UINT kDragInterval = 100;
// Means every row from the first one given down to the window's bottom. InvalidateRows clamps it
// before doing arithmetic, so it does not overflow.
constexpr std::size_t kToBottom = std::numeric_limits<std::size_t>::max();


// Saturates where a plain cast would wrap: 40000 becomes 32767 instead of a negative coordinate,
// while -5 still reads as -5 when the word is taken as a short.
WORD LowWord(long long value) {
    return static_cast<WORD>(static_cast<short>(std::clamp<long long>(value, SHRT_MIN, SHRT_MAX)));
}

bool SameLook(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.dxyLineButton == b.dxyLineButton &&
           a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
           std::equal(std::begin(a.rgstate), std::end(a.rgstate), std::begin(b.rgstate));
}

// One object serves one window. topRow_ and xOffset_ must stay within limits that depend on the
// text, the font and the window's size, so a change to one of these has to end in ScrollTo or in a
// reset of both to 0.
class TextView {
public:
    explicit TextView(HWND hwnd) : hwnd_(hwnd), model_(measure_) {}

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::u16string Range(std::size_t from, std::size_t to) const {
        std::u16string text;
        model_.Text().Copy(from, to, std::back_inserter(text));
        return text;
    }

private:
    // The edit control's messages.
    void OnSetText(const wchar_t* text);
    LRESULT OnGetText(std::size_t size, wchar_t* buffer) const;
    LRESULT OnGetSel(DWORD* start, DWORD* end) const;
    void OnSetSel(UINT start, UINT end);
    void OnReplaceSel(const wchar_t* text);
    LRESULT OnLineIndex(int line) const;
    LRESULT OnLineLength(int position) const;
    LRESULT OnGetLine(std::size_t line, wchar_t* buffer) const;
    LRESULT OnLineFromChar(int position) const;
    LRESULT OnPosFromChar(std::size_t position) const;
    LRESULT OnCharFromPos(int x, int y) const;
    void OnSetFont(HFONT font, bool redraw);
    void OnCopy() const;

    // The window's own messages.
    void OnPaint();
    void OnSize();
    void OnScroll(int bar, int code);
    void OnMouseWheel(int delta);
    void OnLButtonDown(int x, int y, UINT keys);
    void OnLButtonDblClk(int x, int y);
    void OnMouseMove(int x, int y);
    void OnDragTimer();
    void EndDrag();
    void OnKeyDown(UINT key);
    void MoveCaret(CaretMove move, bool shift, bool control);
    void OnChar(wchar_t c);
    void OnSetFocus();
    void OnKillFocus();

    std::size_t SelStart() const { return model_.SelStart(); }
    std::size_t SelEnd() const { return model_.SelEnd(); }
    // Without the focus a selection is hidden unless the style asks to keep it. Painting and
    // Select both ask here, so that they agree on what is on the screen.
    bool SelectionShows() const { return focused_ || (GetWindowLongW(hwnd_, GWL_STYLE) & ES_NOHIDESEL); }
    void Select(std::size_t anchor, std::size_t caret);

    // Geometry: rows from topRow_ fill the client area; xOffset_ pixels of every row are scrolled off.
    RECT Client() const;
    int VisibleRows() const;
    // The caret's width is included so that a caret behind the last character of the widest row
    // still fits: a widest row of 300 and a caret of 1 make 309.
    int ContentWidth() const { return model_.Widest() + 2 * kMargin + caretWidth_; }
    long long RowY(std::size_t row) const;
    // A window x as an x in the rows, whose text starts at 0.
    long long ContentX(int x) const { return static_cast<long long>(x) - kMargin + xOffset_; }
    std::size_t PositionNear(int x, int y) const;
    void ScrollTo(long long top, long long xOffset);
    void ScrollCaret();
    void UpdateScrollBars();
    void PlaceCaret() const;
    void InvalidateRows(std::size_t first, std::size_t last) const;
    void InvalidateFrame() const;

    HBRUSH ColourBrush(HDC dc) const;
    void PaintRow(HDC dc, std::size_t row, int y, int width, bool selection) const;

    HWND hwnd_;
    // Has to stay above model_: members are initialised in the order they are declared, and model_
    // is constructed with it.
    TextMeasure measure_;
    ui::TextViewModel model_;  // the text, the selection and what they answer
    HFONT font_ = nullptr;
    // A row number, not pixels, so the text moves vertically by whole rows; xOffset_ below is in
    // pixels.
    std::size_t topRow_ = 0;
    int xOffset_ = 0;
    int caretWidth_ = 1;
    // Wheel movement that does not yet make up a full notch, kept for the next message.
    int wheelDelta_ = 0;
    bool focused_ = false, dragging_ = false;
    // The last mouse position of a drag in client coordinates, kept because a timer message brings
    // none.
    POINT dragAt_{};
    // A cbSize of 0 means that the bar has not been told anything yet.
    SCROLLINFO shownV_{}, shownH_{};  // what the scroll bars were last told, to skip repeats
};

LRESULT TextView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The font comes before the text, so that measuring again finds no text to go through yet.
        OnSetFont(nullptr, false);
        // A name given as a resource id is a small number in place of a pointer and must not be
        // read as a string.
        if (create->lpszName && !IS_INTRESOURCE(create->lpszName)) OnSetText(create->lpszName);
        UpdateScrollBars();
        return 0;
    }
    case WM_SETTEXT: OnSetText(reinterpret_cast<const wchar_t*>(lParam)); return TRUE;
    case WM_GETTEXT: return OnGetText(wParam, reinterpret_cast<wchar_t*>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(model_.Text().Length());
    case WM_SETFONT: OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_COPY: OnCopy(); return 0;
    case EM_GETSEL: return OnGetSel(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
    case EM_SETSEL: OnSetSel(static_cast<UINT>(wParam), static_cast<UINT>(lParam)); return 0;
    case EM_REPLACESEL: OnReplaceSel(reinterpret_cast<const wchar_t*>(lParam)); return 0;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(model_.Text().RowCount());
    case EM_LINEINDEX: return OnLineIndex(static_cast<int>(wParam));
    case EM_LINELENGTH: return OnLineLength(static_cast<int>(wParam));
    case EM_GETLINE: return OnGetLine(wParam, reinterpret_cast<wchar_t*>(lParam));
    case EM_LINEFROMCHAR: return OnLineFromChar(static_cast<int>(wParam));
    case EM_POSFROMCHAR: return OnPosFromChar(wParam);
    case EM_CHARFROMPOS: return OnCharFromPos(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case EM_SCROLLCARET: ScrollCaret(); return TRUE;
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(topRow_);
    case EM_LINESCROLL:
        // Rows come in lParam and characters in wParam, both signed. The casts to int bring a -3
        // back from the unsigned WPARAM; without them it would become a huge step forward.
        ScrollTo(static_cast<long long>(topRow_) + static_cast<int>(lParam),
                 xOffset_ + static_cast<long long>(static_cast<int>(wParam)) * measure_.CharWidth());
        return TRUE;
    case EM_SETLIMITTEXT: return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_SIZE: OnSize(); return 0;
    case WM_ENABLE: InvalidateRect(hwnd_, nullptr, FALSE); return 0;
    case WM_VSCROLL: OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), static_cast<UINT>(wParam)); return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // As an edit does: the release comes here wherever the mouse has gone by then.
        SetCapture(hwnd_);
        return 0;
    case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP:
        EndDrag();
        // After a double click there is no drag for EndDrag to finish, so the capture taken there
        // is given back here.
        if (GetCapture() == hwnd_) ReleaseCapture();
        return 0;
    // Another window can take the capture in the middle of a drag, and no button release would
    // then arrive to end it.
    case WM_CAPTURECHANGED: if (dragging_) EndDrag(); return 0;
    case WM_TIMER:
        if (wParam != kDragTimer) break;
        OnDragTimer();
        return 0;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wParam)); return 0;
    // In a dialog this keeps arrows and characters for the view. Tab is not asked for, so it still
    // moves the focus.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    default: break;
    }
    // Among the rest, WM_RBUTTONUP becomes WM_CONTEXTMENU, which goes on to the parent.
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// --- The edit control's messages --------------------------------------------------------------

void TextView::OnSetText(const wchar_t* text) {
    // A null pointer empties the text. The offsets can be set to 0 without ScrollTo, because 0 is
    // within the limits for whatever text follows.
    model_.SetText(text ? std::u16string_view(reinterpret_cast<const char16_t*>(text)) : std::u16string_view());
    topRow_ = 0;
    xOffset_ = 0;
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateScrollBars();
    PlaceCaret();
}

LRESULT TextView::OnGetText(std::size_t size, wchar_t* buffer) const {
    if (!buffer || size == 0) return 0;
    // The size counts the terminator: with room for 10 units, a longer text gives 9 and a zero,
    // and 9 is returned. The check above keeps size - 1 from wrapping.
    const std::size_t count = std::min(model_.Text().Length(), size - 1);
    *model_.Text().Copy(0, count, reinterpret_cast<char16_t*>(buffer)) = u'\0';
    return static_cast<LRESULT>(count);
}

LRESULT TextView::OnGetSel(DWORD* start, DWORD* end) const {
    const auto first = static_cast<DWORD>(SelStart()), last = static_cast<DWORD>(SelEnd());
    if (start) *start = first;
    if (end) *end = last;
    // Only the pointers carry positions past 16 bits.
    return first > 0xFFFF || last > 0xFFFF ? -1 : static_cast<LRESULT>(MAKELONG(first, last));
}

void TextView::OnSetSel(UINT start, UINT end) {
    // The span's start becomes the anchor and its end the caret, so a later move with Shift
    // extends from the start.
    const TextSpan selection = model_.SelectionFor(start, end);
    Select(selection.from, selection.to);
}

void TextView::OnReplaceSel(const wchar_t* text) {
    const std::u16string_view insert =
        text ? std::u16string_view(reinterpret_cast<const char16_t*>(text)) : std::u16string_view();
    // An edit that stays within row 4 repaints row 4 alone, as 4 + 1 - 1 = 4; one that adds a row
    // there repaints from row 4 to the bottom.
    const TextRows::Change change = model_.ReplaceSelection(insert);
    // The rows below move only when the number of rows changed.
    InvalidateRows(change.first, change.oldRows == change.newRows ? change.first + change.newRows - 1 : kToBottom);
    // This goes through ScrollTo, which also pulls the view back when the text has become too
    // short for the old top row.
    ScrollCaret();
    UpdateScrollBars();
    // ScrollTo moves the caret just when an offset changed, so an edit that scrolls nothing needs
    // this call.
    PlaceCaret();
}

LRESULT TextView::OnLineIndex(int line) const { return static_cast<LRESULT>(model_.LineIndex(line)); }

LRESULT TextView::OnLineLength(int position) const { return static_cast<LRESULT>(model_.LineLength(position)); }

LRESULT TextView::OnGetLine(std::size_t line, wchar_t* buffer) const {
    if (!buffer || line >= model_.Text().RowCount()) return 0;
    // The buffer's size comes in its first unit; a terminator follows only when there is room.
    const std::size_t size = *reinterpret_cast<const WORD*>(buffer);
    const std::u16string& row = model_.Text().Row(line);
    // The size was read first because the copy overwrites it. With a size of 4, a row of six units
    // gives four and no terminator, while a row of two gives two and a zero.
    const std::size_t count = std::min(size, row.size());
    std::copy_n(row.data(), count, reinterpret_cast<char16_t*>(buffer));
    if (count < size) buffer[count] = L'\0';
    return static_cast<LRESULT>(count);
}

LRESULT TextView::OnLineFromChar(int position) const { return static_cast<LRESULT>(model_.LineFromChar(position)); }

LRESULT TextView::OnPosFromChar(std::size_t position) const {
    // There is no character at the end of the text, and so no position.
    if (position >= model_.Text().Length()) return -1;
    const std::size_t row = model_.Text().RowOf(position);
    const long long x = kMargin + static_cast<long long>(model_.CaretX(position)) - xOffset_;
    return static_cast<LRESULT>(MAKELONG(LowWord(x), LowWord(RowY(row))));
}

LRESULT TextView::OnCharFromPos(int x, int y) const {
    const RECT client = Client();
    // PositionNear would find a position for a point outside as well, so the window's bounds have
    // to be tested first.
    if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) return -1;
    // The answer holds the position in its low word and the row in its high word, each cut to 16
    // bits: position 70000 reads as 4464.
    const std::size_t position = PositionNear(x, y);
    return static_cast<LRESULT>(
        MAKELONG(static_cast<WORD>(position), static_cast<WORD>(model_.Text().RowOf(position))));
}

void TextView::OnSetFont(HFONT font, bool redraw) {
    // The handle is kept but not deleted here, so it has to remain valid while the view uses it.
    // Null stands for the system font.
    font_ = font;
    measure_.SetFont(font);
    // Every width is in the old font's pixels: the one time all rows are measured again.
    model_.Remeasure();
    // A caret keeps the height it was created with, so a new line height needs a new caret, which
    // OnSetFocus creates.
    if (focused_) {
        DestroyCaret();
        OnSetFocus();
    }
    // Other row heights and widths shift both scroll limits, so the present offsets are clamped
    // once more.
    ScrollTo(static_cast<long long>(topRow_), xOffset_);
    UpdateScrollBars();
    if (redraw) InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextView::OnCopy() const {
    // With nothing selected this returns before EmptyClipboard, so the clipboard keeps what it
    // had.
    if (SelStart() == SelEnd() || !OpenClipboard(hwnd_)) return;
    EmptyClipboard();
    const std::size_t count = SelEnd() - SelStart();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (count + 1) * sizeof(char16_t))) {
        auto* data = static_cast<char16_t*>(GlobalLock(memory));
        *model_.Text().Copy(SelStart(), SelEnd(), data) = u'\0';
        GlobalUnlock(memory);
        // Once the clipboard accepts the memory it belongs to the system and must not be freed
        // here; it remains ours if the call fails.
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

// --- Geometry ---------------------------------------------------------------------------------

RECT TextView::Client() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return client;
}

// Counts rows that fit entirely: a height of 100 with rows of 16 gives 6. At least 1 is returned,
// so that paging still moves in a window lower than one row.
int TextView::VisibleRows() const { return std::max<int>(1, Client().bottom / measure_.LineHeight()); }

long long TextView::RowY(std::size_t row) const {
    // Both numbers become signed before the subtraction, because rows above the window have a
    // negative y: row 3 with row 5 on top and a height of 16 gives -32.
    return (static_cast<long long>(row) - static_cast<long long>(topRow_)) * measure_.LineHeight();
}

// Points above or below the client area fall on the rows beyond its edges, so that a drag scrolls.
std::size_t TextView::PositionNear(int x, int y) const {
    return model_.PositionNear(model_.RowAt(topRow_, y), ContentX(x));
}

void TextView::ScrollTo(long long top, long long xOffset) {
    const long long rows = static_cast<long long>(model_.Text().RowCount());
    // With 25 rows and 10 visible the top can go from 0 to 15; a text that fits entirely stays at
    // 0.
    const long long maxTop = std::max<long long>(0, rows - VisibleRows());
    const long long maxX = std::max<long long>(0, ContentWidth() - Client().right);
    const auto newTop = static_cast<std::size_t>(std::clamp<long long>(top, 0, maxTop));
    const auto newX = static_cast<int>(std::clamp<long long>(xOffset, 0, maxX));
    if (newTop != topRow_ || newX != xOffset_) {
        // Going from row 5 to row 7 gives 2, so with rows 16 high the pixels move by -32. A jump
        // of a whole window or more leaves no drawn row to reuse, and everything is invalidated.
        const long long rowsUp = static_cast<long long>(newTop) - static_cast<long long>(topRow_);
        const bool sideways = newX != xOffset_;
        // The offsets are stored before the caret is placed, since PlaceCaret computes from them.
        topRow_ = newTop;
        xOffset_ = newX;
        // A few rows up or down: the pixels already drawn move, and only the rows that come into
        // view are painted (the update region pending moves with them).
        const RECT client = Client();
        if (!sideways && rowsUp > -VisibleRows() && rowsUp < VisibleRows())
            ScrollWindowEx(hwnd_, 0, static_cast<int>(-rowsUp * measure_.LineHeight()), &client, &client, nullptr,
                           nullptr, SW_INVALIDATE);
        else
            InvalidateRect(hwnd_, nullptr, FALSE);
        PlaceCaret();
    }
    // Runs even when nothing moved, as the number of rows or the widest row may have changed since
    // the bars were last told.
    UpdateScrollBars();
}

void TextView::ScrollCaret() {
    const std::size_t row = model_.Text().RowOf(model_.Caret());
    const auto visible = static_cast<std::size_t>(VisibleRows());
    std::size_t top = topRow_;
    // Moves no further than needed: with 10 rows visible from row 0, a caret on row 12 gives 12 -
    // 10 + 1 = 3, which makes it the last full row.
    if (row < top) top = row;
    else if (row >= top + visible) top = row - visible + 1;
    const long long x = model_.CaretX(model_.Caret());
    const long long width = std::max<long long>(1, Client().right - 2 * kMargin - caretWidth_);
    // With a width of 200 and the offset at 0, a caret at 250 moves the offset to 250 - 150 = 100.
    // Going back to 40 asks for 40 - 50 = -10, which ScrollTo turns into 0.
    long long left = xOffset_;
    // Like the edit control, jump by part of a window so that the next characters need no scroll.
    if (x < left) left = x - width / 4;
    else if (x > left + width) left = x - width * 3 / 4;
    ScrollTo(static_cast<long long>(top), left);
}

void TextView::UpdateScrollBars() {
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    const RECT client = Client();
    // The last value is inclusive, hence the - 1 in the calls: 25 rows with a page of 10 give a
    // range of 0 to 24 and a highest position of 24 - 10 + 1 = 15, the same limit as in ScrollTo.
    auto show = [&](int bar, SCROLLINFO& shown, int last, int page, int position) {
        // SIF_DISABLENOSCROLL greys a bar that has nothing to scroll. Hiding it would change the
        // client area and so the limits just computed.
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, last,
                        static_cast<UINT>(page), position, 0};
        if (shown.cbSize && shown.nMax == info.nMax && shown.nPage == info.nPage && shown.nPos == info.nPos) return;
        shown = info;
        // Drawn with the next paint, not now: under Wine an immediate redraw costs milliseconds. A bar
        // whose look did not change is not drawn again: in a long text a row more moves the thumb by
        // less than a pixel.
        const LONG object = bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL;
        SCROLLBARINFO before{}, after{};
        before.cbSize = after.cbSize = sizeof(SCROLLBARINFO);
        // Has to be read before SetScrollInfo, for the comparison below. When either query fails
        // the look is unknown, and the frame is invalidated.
        const bool known = GetScrollBarInfo(hwnd_, object, &before);
        SetScrollInfo(hwnd_, bar, &info, FALSE);
        if (!known || !GetScrollBarInfo(hwnd_, object, &after) || !SameLook(before, after)) InvalidateFrame();
    };
    if (style & WS_VSCROLL)
        show(SB_VERT, shownV_, static_cast<int>(model_.Text().RowCount()) - 1, VisibleRows(), static_cast<int>(topRow_));
    if (style & WS_HSCROLL) show(SB_HORZ, shownH_, ContentWidth() - 1, client.right, xOffset_);
}

void TextView::PlaceCaret() const {
    // A message queue has one caret for all its windows, so moving it without the focus could
    // displace the caret of another window.
    if (!focused_) return;
    const long long x = kMargin + static_cast<long long>(model_.CaretX(model_.Caret())) - xOffset_;
    const long long y = RowY(model_.Text().RowOf(model_.Caret()));
    // Far outside the window when its row is scrolled away: shown, yet not seen.
    SetCaretPos(static_cast<int>(std::clamp<long long>(x, -30000, 30000)),
                static_cast<int>(std::clamp<long long>(y, -30000, 30000)));
}

// The scroll bars, not the rows: the frame's part of the window, in client coordinates.
void TextView::InvalidateFrame() const {
    RECT window{};
    GetWindowRect(hwnd_, &window);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&window), 2);
    const RECT client = Client();
    HRGN frame = CreateRectRgnIndirect(&window);
    HRGN inside = CreateRectRgnIndirect(&client);
    // The window less its client area leaves the borders and the bars. If a region cannot be made,
    // the whole window is invalidated instead, which costs a larger paint.
    if (frame && inside && CombineRgn(frame, frame, inside, RGN_DIFF) != ERROR)
        RedrawWindow(hwnd_, nullptr, frame, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    else
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    if (inside) DeleteObject(inside);
    if (frame) DeleteObject(frame);
}

void TextView::InvalidateRows(std::size_t first, std::size_t last) const {
    // The row at topRow_ + VisibleRows() is the one cut by the bottom edge, so it still counts as
    // visible.
    last = std::min(last, topRow_ + static_cast<std::size_t>(VisibleRows()));
    if (last < topRow_) return;
    RECT rect = Client();
    // Rows above the window are left out by starting at the top row at the earliest, which keeps y
    // from being negative.
    const long long top = RowY(std::max(first, topRow_));
    if (top >= rect.bottom) return;
    rect.top = static_cast<LONG>(top);
    rect.bottom = static_cast<LONG>(std::min<long long>(rect.bottom, RowY(last) + measure_.LineHeight()));
    InvalidateRect(hwnd_, &rect, FALSE);
}

void TextView::Select(std::size_t anchor, std::size_t caret) {
    const TextRows& text = model_.Text();
    // The old rows have to be invalidated while the model still knows them; the same test after
    // the change covers the new rows. A row in neither selection is left alone.
    if (SelectionShows() && model_.HasSelection()) InvalidateRows(text.RowOf(SelStart()), text.RowOf(SelEnd()));
    model_.Select(anchor, caret);
    if (SelectionShows() && model_.HasSelection()) InvalidateRows(text.RowOf(SelStart()), text.RowOf(SelEnd()));
    PlaceCaret();
}

// --- Painting ---------------------------------------------------------------------------------

// The parent chooses the colours, with the message the edit control would send.
HBRUSH TextView::ColourBrush(HDC dc) const {
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    const UINT message = (style & ES_READONLY) || !IsWindowEnabled(hwnd_) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    HBRUSH brush = nullptr;
    // The style is tested too, because for a popup window GetParent returns the owner, which is
    // not asked about colours here.
    if ((style & WS_CHILD) && GetParent(hwnd_))
        brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(hwnd_), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    // Either handler may also set the text colour on dc, so the call matters beyond the brush it
    // returns.
    if (!brush)
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcW(hwnd_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    return brush;
}

void TextView::OnPaint() {
    PAINTSTRUCT ps{};
    HDC target = BeginPaint(hwnd_, &ps);
    const RECT client = Client();
    // Nothing can be drawn in an empty client area, but BeginPaint still needs its EndPaint.
    if (client.right <= 0 || client.bottom <= 0) {
        EndPaint(hwnd_, &ps);
        return;
    }
    // Drawn off screen and copied at once, so a row never flickers through its background.
    HDC dc = CreateCompatibleDC(target);
    HBITMAP bitmap = dc ? CreateCompatibleBitmap(target, client.right, client.bottom) : nullptr;
    // When no bitmap can be had, the rows are drawn straight on the window; the null bitmap later
    // tells that nothing is to be copied.
    if (!bitmap) {
        if (dc) DeleteDC(dc);
        dc = target;
    }
    const HGDIOBJ oldBitmap = bitmap ? SelectObject(dc, bitmap) : nullptr;
    const HGDIOBJ oldFont = SelectObject(dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
    FillRect(dc, &ps.rcPaint, ColourBrush(dc));
    // Comes after ColourBrush, whose message can set a text colour of its own that would replace
    // the grey.
    if (!IsWindowEnabled(hwnd_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const bool selection = SelectionShows() && SelStart() != SelEnd();
    const int height = measure_.LineHeight();
    // Painting starts with the row that contains the top of the damaged area: at y 40 with rows 16
    // high that is the third visible row, which begins at 32.
    const std::size_t first = topRow_ + static_cast<std::size_t>(std::max<LONG>(ps.rcPaint.top, 0) / height);
    for (std::size_t row = first; row < model_.Text().RowCount(); ++row) {
        const long long y = RowY(row);
        if (y >= ps.rcPaint.bottom) break;
        PaintRow(dc, row, static_cast<int>(y), client.right, selection);
    }
    SelectObject(dc, oldFont);
    if (bitmap) {
        BitBlt(target, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, dc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
        // A bitmap has to be out of the DC before it can be deleted, so the old one goes back
        // first.
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    EndPaint(hwnd_, &ps);
}

// Only the characters that fall inside the window are drawn, in runs between tabs and selection edges.
void TextView::PaintRow(HDC dc, std::size_t row, int y, int width, bool selection) const {
    const std::u16string& text = model_.Text().Row(row);
    if (text.empty()) return;
    // An entry is the x at which its character starts, with one more entry for the end of the row,
    // so a selection that reaches the end has an edge as well.
    const std::vector<int> edges = measure_.Edges(text);
    // The window's sides as x values in the row: an offset of 100 and a width of 200 give 96 and
    // 296.
    const int left = xOffset_ - kMargin, right = xOffset_ + width - kMargin;
    const std::size_t from = ui::CharUnder(edges, left);
    // Stops at the first character that starts at or beyond the right side. The limit is needed
    // because there is one edge more than there are characters.
    const auto to = std::min<std::size_t>(
        static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), right) - edges.begin()), text.size());
    std::size_t selFrom = 0, selTo = 0;
    if (selection) {
        const std::size_t start = model_.Text().RowStart(row);
        // For a row that starts at 20 and has 15 characters, a selection from 8 to 30 becomes 0 to
        // 10. A row outside the selection gets two equal ends, and so no band.
        selFrom = std::clamp(SelStart(), start, start + text.size()) - start;
        selTo = std::clamp(SelEnd(), start, start + text.size()) - start;
    }
    const COLORREF normal = GetTextColor(dc);
    const int height = measure_.LineHeight();
    if (selTo > selFrom) {
        // The band covers selected tabs too, which the loop below skips because they have nothing
        // to draw.
        RECT band{kMargin + edges[selFrom] - xOffset_, y, kMargin + edges[selTo] - xOffset_, y + height};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    // With "ab", a tab and "cd" in a row and characters 1 to 3 selected, the runs are a, b, c and
    // d: a run stops at a tab, at an edge of the selection or at the window's side, whichever
    // comes first.
    for (std::size_t i = from; i < to;) {
        if (text[i] == u'\t') {
            ++i;
            continue;
        }
        const bool selected = i >= selFrom && i < selTo;
        std::size_t end = std::min(text.find(u'\t', i), to);
        if (!selected && i < selFrom) end = std::min(end, selFrom);
        if (selected) end = std::min(end, selTo);
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
        ExtTextOutW(dc, kMargin + edges[i] - xOffset_, y, 0, nullptr, corvane::win32::Wide(std::u16string_view(text).substr(i)),
                    static_cast<UINT>(end - i), nullptr);
        i = end;
    }
    // The next row takes its normal colour from the DC, so a highlight colour left there would
    // spread to it.
    SetTextColor(dc, normal);
}

// --- Scrolling, mouse and keys ----------------------------------------------------------------

void TextView::OnSize() {
    // A taller window lowers the limit: with 25 rows and row 15 on top, growing to 20 visible rows
    // brings the top back to 5.
    ScrollTo(static_cast<long long>(topRow_), xOffset_);
    InvalidateRect(hwnd_, nullptr, FALSE);
    PlaceCaret();
}

void TextView::OnScroll(int bar, int code) {
    const bool vertical = bar == SB_VERT;
    const long long line = vertical ? 1 : measure_.CharWidth();
    const long long page = vertical ? VisibleRows() : std::max<long long>(1, Client().right);
    long long at = vertical ? static_cast<long long>(topRow_) : xOffset_;
    switch (code) {
    case SB_LINEUP: at -= line; break;
    case SB_LINEDOWN: at += line; break;
    case SB_PAGEUP: at -= page; break;
    case SB_PAGEDOWN: at += page; break;
    case SB_TOP: at = 0; break;
    // Far beyond any row or width; ScrollTo brings it back to the real end.
    case SB_BOTTOM: at = LLONG_MAX / 2; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message itself carries only 16 bits of the position.
        SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd_, bar, &info);
        at = info.nTrackPos;
        break;
    }
    // Other codes, such as the one that ends a scroll, move nothing.
    default: return;
    }
    if (vertical) ScrollTo(at, xOffset_);
    else ScrollTo(static_cast<long long>(topRow_), at);
}

void TextView::OnMouseWheel(int delta) {
    // Stays at 3 if the system's setting cannot be read.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const long long step = lines == WHEEL_PAGESCROLL ? VisibleRows() : static_cast<long long>(lines);
    // Three turns of 50 give 50, then 100, then 150, which is one notch with 30 kept. Division and
    // remainder both round towards zero, so turning the other way works alike.
    wheelDelta_ += delta;
    const int notches = wheelDelta_ / WHEEL_DELTA;
    wheelDelta_ %= WHEEL_DELTA;
    // Turning the wheel forward gives a positive count and has to lower the top row, hence the
    // subtraction.
    if (notches != 0) ScrollTo(static_cast<long long>(topRow_) - notches * step, xOffset_);
}

void TextView::OnLButtonDown(int x, int y, UINT keys) {
    // The focus comes first, because gaining it creates the caret that Select then moves.
    SetFocus(hwnd_);
    const std::size_t at = PositionNear(x, y);
    // With Shift the old anchor stays and the selection reaches to the click; otherwise both ends
    // meet there and nothing is selected.
    Select(keys & MK_SHIFT ? model_.Anchor() : at, at);
    ScrollCaret();
    dragging_ = true;
    dragAt_ = POINT{x, y};
    // Moves and the release keep arriving after the mouse leaves the window, which the timed
    // scrolling depends on.
    SetCapture(hwnd_);
}

// Does not start a drag: dragging_ stays false, so moving the mouse before the release leaves the
// selected word as it is.
void TextView::OnLButtonDblClk(int x, int y) {
    SetFocus(hwnd_);
    const std::size_t row = model_.RowAt(topRow_, y);
    const TextSpan word = model_.WordAt(row, ContentX(x));
    Select(word.from, word.to);
    // An empty row has no word to bring into view.
    if (!model_.Text().Row(row).empty()) ScrollCaret();
}

void TextView::OnMouseMove(int x, int y) {
    if (!dragging_) return;
    dragAt_ = POINT{x, y};
    Select(model_.Anchor(), PositionNear(x, y));
    ScrollCaret();
    const RECT client = Client();
    // A mouse that stands still sends no moves, so outside the window a timer takes over; back
    // inside, it is stopped.
    if (PtInRect(&client, dragAt_)) KillTimer(hwnd_, kDragTimer);
    else SetTimer(hwnd_, kDragTimer, kDragInterval, nullptr);
}

// The mouse held still outside the window keeps the text moving under it.
void TextView::OnDragTimer() {
    const RECT client = Client();
    // Each tick moves by one row, one average character or both, which with an interval of 100 ms
    // is about ten steps a second.
    long long top = static_cast<long long>(topRow_), left = xOffset_;
    if (dragAt_.y < 0) --top;
    else if (dragAt_.y >= client.bottom) ++top;
    if (dragAt_.x < 0) left -= measure_.CharWidth();
    else if (dragAt_.x >= client.right) left += measure_.CharWidth();
    ScrollTo(top, left);
    // After the scroll another character lies under the same point, so the selection is extended
    // to it.
    Select(model_.Anchor(), PositionNear(dragAt_.x, dragAt_.y));
}

void TextView::EndDrag() {
    KillTimer(hwnd_, kDragTimer);
    if (!dragging_) return;
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED at
    // once and that handler would call this method again.
    dragging_ = false;
    if (GetCapture() == hwnd_) ReleaseCapture();
}

void TextView::OnKeyDown(UINT key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_INSERT:
        if (control) OnCopy();
        return;
    case VK_PRIOR:
    case VK_NEXT:
        // The page keys scroll the window by its rows as well.
        ScrollTo(static_cast<long long>(topRow_) + (key == VK_PRIOR ? -VisibleRows() : VisibleRows()), xOffset_);
        // The caret follows after the window has scrolled by the same number of rows, so it tends
        // to keep its place on the screen; ScrollCaret steps in if it is out of view.
        MoveCaret(key == VK_PRIOR ? CaretMove::PageUp : CaretMove::PageDown, shift, control);
        return;
    case VK_LEFT: MoveCaret(CaretMove::Left, shift, control); return;
    case VK_RIGHT: MoveCaret(CaretMove::Right, shift, control); return;
    case VK_UP: MoveCaret(CaretMove::Up, shift, control); return;
    case VK_DOWN: MoveCaret(CaretMove::Down, shift, control); return;
    case VK_HOME: MoveCaret(CaretMove::Home, shift, control); return;
    case VK_END: MoveCaret(CaretMove::End, shift, control); return;
    default: return;
    }
}

// Shift keeps the anchor, so that the selection grows or shrinks with the caret.
void TextView::MoveCaret(CaretMove move, bool shift, bool control) {
    // The number of visible rows is passed along because the page moves depend on the window's
    // height, which the model does not hold.
    const std::size_t target = model_.MoveTarget(move, control, VisibleRows());
    Select(shift ? model_.Anchor() : target, target);
    ScrollCaret();
}

void TextView::OnChar(wchar_t c) {
    constexpr wchar_t kCtrlA = 1, kCtrlC = 3;
    // Puts the anchor at the start and the caret at the end. ScrollCaret is not called, so the
    // view stays where the reader was.
    if (c == kCtrlA) Select(0, model_.Text().Length());
    else if (c == kCtrlC) OnCopy();
}

void TextView::OnSetFocus() {
    // Has to be set before PlaceCaret, which does nothing without the focus.
    focused_ = true;
    UINT width = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
    caretWidth_ = static_cast<int>(std::max<UINT>(width, 1));
    CreateCaret(hwnd_, nullptr, caretWidth_, measure_.LineHeight());
    PlaceCaret();
    // A new caret is hidden until it is shown, so it is placed first and does not flash in the
    // corner.
    ShowCaret(hwnd_);
    // Without ES_NOHIDESEL the selection was hidden until now, so its rows have to be painted
    // again.
    if (model_.HasSelection()) InvalidateRows(model_.Text().RowOf(SelStart()), model_.Text().RowOf(SelEnd()));
}

void TextView::OnKillFocus() {
    focused_ = false;
    // A drag does not outlive the focus; otherwise its timer would go on scrolling.
    EndDrag();
    DestroyCaret();
    if (model_.HasSelection()) InvalidateRows(model_.Text().RowOf(SelStart()), model_.Text().RowOf(SelEnd()));
}

// --- The class --------------------------------------------------------------------------------

TextView* ViewOf(HWND hwnd) { return reinterpret_cast<TextView*>(GetWindowLongPtrW(hwnd, 0)); }

LRESULT CALLBACK TextViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return corvane::win32::Guarded(
        [&]() -> LRESULT {
            // Messages can arrive before this one, when the window has no view yet; they fall
            // through to the default handler at the end.
            if (message == WM_NCCREATE) {
                SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(new TextView(hwnd)));
                return DefWindowProcW(hwnd, message, wParam, lParam);
            }
            TextView* view = ViewOf(hwnd);
            if (message == WM_NCDESTROY) {
                // Cleared before the view is deleted, so that a later message finds null and not a
                // dangling pointer.
                SetWindowLongPtrW(hwnd, 0, 0);
                delete view;
                return DefWindowProcW(hwnd, message, wParam, lParam);
            }
            return view ? view->OnMessage(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
        },
        LRESULT{0});
}

bool IsOwnView(HWND hwnd) {
    wchar_t name[32]{};
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    // The process is compared as well as the class name, since a pointer stored in a window of
    // another process means nothing here.
    return process == GetCurrentProcessId() && GetClassNameW(hwnd, name, 32) && lstrcmpW(name, kTextViewClass) == 0;
}

}  // namespace

void RegisterTextViewClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Makes repeated calls harmless: once the class exists, nothing is registered again.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kTextViewClass, &wc)) return;
    // Without this style the window would get a second WM_LBUTTONDOWN in place of a double click,
    // and no word would be selected.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TextViewProc;
    // Reserves the slot at offset 0 that ViewOf reads.
    wc.cbWndExtra = sizeof(TextView*);
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    wc.lpszClassName = kTextViewClass;
    RegisterClassExW(&wc);
}

std::u16string TextViewRange(HWND view, std::size_t from, std::size_t to) {
    if (IsOwnView(view)) {
        if (const TextView* own = ViewOf(view)) return own->Range(from, to);
    }
    // Any other window answers through its whole text.
    std::wstring text(static_cast<std::size_t>(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    // The buffer had one unit more for the terminator. The count returned leaves it out and can be
    // smaller than the length announced, so the text is cut to what really came.
    text.resize(static_cast<std::size_t>(
        SendMessageW(view, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    // An end beyond the text is cut: asking for 5 to 99 in a text of 8 units gives the last 3.
    if (from >= text.size() || to <= from) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()) + from, std::min(to, text.size()) - from);
}

}  // namespace corvane::ui::win32
