// Which part of a text view's rows shows, and the scroll bars that say so.
#include "ui/win32/text_scroller.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace corvane::ui::win32 {

namespace {

bool SameLook(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.dxyLineButton == b.dxyLineButton &&
           a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
           std::equal(std::begin(a.rgstate), std::end(a.rgstate), std::begin(b.rgstate));
}

}  // namespace

RECT TextScroller::Client() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return client;
}

int TextScroller::VisibleRows() const { return std::max<int>(1, Client().bottom / measure_.LineHeight()); }

long long TextScroller::RowY(std::size_t row) const {
    return (static_cast<long long>(row) - static_cast<long long>(topRow_)) * measure_.LineHeight();
}

std::size_t TextScroller::PositionNear(int x, int y) const {
    return model_.PositionNear(model_.RowAt(topRow_, y), ContentX(x));
}

POINT TextScroller::PointOf(std::size_t position) const {
    const long long x = WindowX(model_.CaretX(position)), y = RowY(document_.Rows().RowOf(position));
    return POINT{static_cast<LONG>(std::clamp<long long>(x, LONG_MIN, LONG_MAX)),
                 static_cast<LONG>(std::clamp<long long>(y, LONG_MIN, LONG_MAX))};
}

void TextScroller::ScrollTo(long long top, long long xOffset) {
    const long long rows = static_cast<long long>(document_.Rows().RowCount());
    const long long maxTop = std::max<long long>(0, rows - VisibleRows());
    const long long maxX = std::max<long long>(0, ContentWidth() - Client().right);
    const auto newTop = static_cast<std::size_t>(std::clamp<long long>(top, 0, maxTop));
    const auto newX = static_cast<int>(std::clamp<long long>(xOffset, 0, maxX));
    if (newTop != topRow_ || newX != xOffset_) {
        const long long rowsUp = static_cast<long long>(newTop) - static_cast<long long>(topRow_);
        const bool sideways = newX != xOffset_;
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
    UpdateScrollBars();
}

void TextScroller::ScrollBy(long long rows, long long characters) {
    ScrollTo(static_cast<long long>(topRow_) + rows, xOffset_ + characters * measure_.CharWidth());
}

TextScroller::Viewport TextScroller::Revealing(Viewport from, std::size_t position) const {
    const auto row = static_cast<long long>(document_.Rows().RowOf(position));
    const long long visible = VisibleRows();
    Viewport to = from;
    if (row < from.top) to.top = row;
    else if (row >= from.top + visible) to.top = row - visible + 1;
    const long long x = model_.CaretX(position);
    const long long width = std::max<long long>(1, Client().right - 2 * margin_ - caret_.Width());
    if (x < from.xOffset) to.xOffset = x - width / 4;
    else if (x > from.xOffset + width) to.xOffset = x - width * 3 / 4;
    // As far as a scroll can go: the next reveal starts from where this one leaves the view.
    const long long maxTop = std::max<long long>(0, static_cast<long long>(document_.Rows().RowCount()) - visible);
    to.top = std::clamp<long long>(to.top, 0, maxTop);
    to.xOffset = std::clamp<long long>(to.xOffset, 0, std::max<long long>(0, ContentWidth() - Client().right));
    return to;
}

void TextScroller::Reveal(std::size_t position) {
    const Viewport to = Revealing({static_cast<long long>(topRow_), xOffset_}, position);
    ScrollTo(to.top, to.xOffset);
}

void TextScroller::FollowNewText() {
    const Viewport end = Revealing({static_cast<long long>(topRow_), xOffset_}, document_.Length());
    const Viewport to = Revealing(end, document_.Caret());
    ScrollTo(to.top, to.xOffset);
}

void TextScroller::OnScroll(int bar, int code) {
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
    case SB_BOTTOM: at = LLONG_MAX / 2; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message itself carries only 16 bits of the position.
        SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd_, bar, &info);
        at = info.nTrackPos;
        break;
    }
    default: return;
    }
    if (vertical) ScrollTo(at, xOffset_);
    else ScrollTo(static_cast<long long>(topRow_), at);
}

void TextScroller::OnMouseWheel(int delta) {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const long long step = lines == WHEEL_PAGESCROLL ? VisibleRows() : static_cast<long long>(lines);
    wheelDelta_ += delta;
    const int notches = wheelDelta_ / WHEEL_DELTA;
    wheelDelta_ %= WHEEL_DELTA;
    if (notches != 0) ScrollTo(static_cast<long long>(topRow_) - notches * step, xOffset_);
}

void TextScroller::OnSize() {
    ScrollTo(static_cast<long long>(topRow_), xOffset_);
    InvalidateRect(hwnd_, nullptr, FALSE);
    PlaceCaret();
}

void TextScroller::UpdateScrollBars() {
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    const RECT client = Client();
    auto show = [&](int bar, SCROLLINFO& shown, int last, int page, int position) {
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
        const bool known = GetScrollBarInfo(hwnd_, object, &before);
        SetScrollInfo(hwnd_, bar, &info, FALSE);
        if (!known || !GetScrollBarInfo(hwnd_, object, &after) || !SameLook(before, after)) InvalidateFrame();
    };
    if (style & WS_VSCROLL)
        show(SB_VERT, shownV_, static_cast<int>(document_.Rows().RowCount()) - 1, VisibleRows(), static_cast<int>(topRow_));
    if (style & WS_HSCROLL) show(SB_HORZ, shownH_, ContentWidth() - 1, client.right, xOffset_);
}

void TextScroller::PlaceCaret() const {
    const std::size_t caret = document_.Caret();
    caret_.MoveTo(WindowX(model_.CaretX(caret)), RowY(document_.Rows().RowOf(caret)));
}

// The scroll bars, not the rows: the frame's part of the window, in client coordinates.
void TextScroller::InvalidateFrame() const {
    RECT window{};
    GetWindowRect(hwnd_, &window);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&window), 2);
    const RECT client = Client();
    HRGN frame = CreateRectRgnIndirect(&window);
    HRGN inside = CreateRectRgnIndirect(&client);
    if (frame && inside && CombineRgn(frame, frame, inside, RGN_DIFF) != ERROR)
        RedrawWindow(hwnd_, nullptr, frame, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    else
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    if (inside) DeleteObject(inside);
    if (frame) DeleteObject(frame);
}

void TextScroller::InvalidateRows(std::size_t first, std::size_t last) const {
    last = std::min(last, topRow_ + static_cast<std::size_t>(VisibleRows()));
    if (last < topRow_) return;
    RECT rect = Client();
    const long long top = RowY(std::max(first, topRow_));
    if (top >= rect.bottom) return;
    rect.top = static_cast<LONG>(top);
    rect.bottom = static_cast<LONG>(std::min<long long>(rect.bottom, RowY(last) + measure_.LineHeight()));
    InvalidateRect(hwnd_, &rect, FALSE);
}

}  // namespace corvane::ui::win32
