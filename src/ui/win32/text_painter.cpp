// Draws a text view's rows that show, off screen, then copied at once.
#include "ui/win32/text_painter.h"

#include <algorithm>
#include <vector>

#include "platform/win32/wide.h"
#include "ui/row_runs.h"

namespace corvane::ui::win32 {

// The parent chooses the colours, with the message the edit control would send.
HBRUSH TextPainter::ColourBrush(HDC dc) const {
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    const UINT message = (style & ES_READONLY) || !IsWindowEnabled(hwnd_) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    HBRUSH brush = nullptr;
    if ((style & WS_CHILD) && GetParent(hwnd_))
        brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(hwnd_), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    if (!brush)
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcW(hwnd_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    return brush;
}

void TextPainter::Paint(HFONT font, bool selectionShows) const {
    PAINTSTRUCT ps{};
    HDC target = BeginPaint(hwnd_, &ps);
    const RECT client = scroller_.Client();
    if (client.right <= 0 || client.bottom <= 0) {
        EndPaint(hwnd_, &ps);
        return;
    }
    HDC dc = CreateCompatibleDC(target);
    HBITMAP bitmap = dc ? CreateCompatibleBitmap(target, client.right, client.bottom) : nullptr;
    if (!bitmap) {
        if (dc) DeleteDC(dc);
        dc = target;
    }
    const HGDIOBJ oldBitmap = bitmap ? SelectObject(dc, bitmap) : nullptr;
    const HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    FillRect(dc, &ps.rcPaint, ColourBrush(dc));
    // A disabled view is grey throughout, its marks' colours too.
    const bool enabled = IsWindowEnabled(hwnd_);
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const int height = measure_.LineHeight();
    const std::size_t first = scroller_.TopRow() + static_cast<std::size_t>(std::max<LONG>(ps.rcPaint.top, 0) / height);
    for (std::size_t row = first; row < document_.Rows().RowCount(); ++row) {
        const long long y = scroller_.RowY(row);
        if (y >= ps.rcPaint.bottom) break;
        PaintRow(dc, row, static_cast<int>(y), client.right, {selectionShows && document_.HasSelection(), enabled});
    }
    SelectObject(dc, oldFont);
    if (bitmap) {
        BitBlt(target, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, dc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    EndPaint(hwnd_, &ps);
}

// Only the characters that fall inside the window are drawn.
void TextPainter::PaintRow(HDC dc, std::size_t row, int y, int width, RowLook look) const {
    const std::u16string_view text = document_.Rows().Row(row);
    if (text.empty()) return;
    measure_.Edges(text, edges_);
    const int xOffset = scroller_.XOffset(), margin = scroller_.Margin();
    const int left = xOffset - margin, right = xOffset + width - margin;
    const auto past = std::lower_bound(edges_.begin(), edges_.end(), right);
    const TextSpan shown{ui::CharUnder(edges_, left), static_cast<std::size_t>(past - edges_.begin())};
    TextSpan selected;
    if (look.selection) {
        const std::size_t start = document_.Rows().RowStart(row);
        selected = {std::clamp(document_.SelStart(), start, start + text.size()) - start,
                    std::clamp(document_.SelEnd(), start, start + text.size()) - start};
    }
    if (selected.to > selected.from) {
        RECT band{margin + edges_[selected.from] - xOffset, y, margin + edges_[selected.to] - xOffset,
                  y + measure_.LineHeight()};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    if (marks_) marks_->MarksOf(row, text, spans_);
    else spans_.clear();
    RowRuns(text, shown, selected, spans_, runs_);
    const COLORREF normal = GetTextColor(dc);
    for (const RowRun& run : runs_) {
        const MarkLook mark = run.mark && marks_ ? marks_->LookOf(run.mark) : MarkLook{};
        const COLORREF colour = run.selected                    ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                : mark.colour && look.enabled ? static_cast<COLORREF>(*mark.colour)
                                                              : normal;
        SetTextColor(dc, colour);
        ExtTextOutW(dc, margin + edges_[run.from] - xOffset, y, 0, nullptr,
                    corvane::win32::Wide(text.substr(run.from)), static_cast<UINT>(run.to - run.from), nullptr);
        if (mark.underline != Underline::None) DrawUnderline(dc, run, mark.underline, y, colour);
    }
    SetTextColor(dc, normal);
}

// One pixel of the DPI thick, that pixel's height below the baseline and inside the row. Dots and gaps
// are two such pixels long, counted from the start of the row's text, so they stay put as the view
// scrolls sideways and as the selection cuts a word into runs.
void TextPainter::DrawUnderline(HDC dc, const RowRun& run, Underline underline, int y, COLORREF colour) const {
    const int thickness = Scale(1, dpi_);
    const int top = std::min(y + measure_.Ascent() + thickness, y + measure_.LineHeight() - thickness);
    const int from = edges_[run.from], to = edges_[run.to];
    const int shift = scroller_.Margin() - scroller_.XOffset();  // from the text's x to the window's
    SetDCBrushColor(dc, colour);
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    const auto line = [&](int left, int right) {
        const RECT piece{left + shift, top, right + shift, top + thickness};
        FillRect(dc, &piece, brush);
    };
    if (underline == Underline::Solid) {
        line(from, to);
        return;
    }
    const int dot = 2 * thickness;
    for (int x = from - from % (2 * dot); x < to; x += 2 * dot) line(std::max(x, from), std::min(x + dot, to));
}

}  // namespace corvane::ui::win32
