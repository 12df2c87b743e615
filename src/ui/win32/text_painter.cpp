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
    if (!IsWindowEnabled(hwnd_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const int height = measure_.LineHeight();
    const std::size_t first = scroller_.TopRow() + static_cast<std::size_t>(std::max<LONG>(ps.rcPaint.top, 0) / height);
    for (std::size_t row = first; row < document_.Rows().RowCount(); ++row) {
        const long long y = scroller_.RowY(row);
        if (y >= ps.rcPaint.bottom) break;
        PaintRow(dc, row, static_cast<int>(y), client.right, selectionShows && document_.HasSelection());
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
void TextPainter::PaintRow(HDC dc, std::size_t row, int y, int width, bool selection) const {
    const std::u16string_view text = document_.Rows().Row(row);
    if (text.empty()) return;
    const std::vector<int> edges = measure_.Edges(text);
    const int xOffset = scroller_.XOffset(), margin = scroller_.Margin();
    const int left = xOffset - margin, right = xOffset + width - margin;
    const TextSpan shown{ui::CharUnder(edges, left),
                         static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), right) - edges.begin())};
    TextSpan selected;
    if (selection) {
        const std::size_t start = document_.Rows().RowStart(row);
        selected = {std::clamp(document_.SelStart(), start, start + text.size()) - start,
                    std::clamp(document_.SelEnd(), start, start + text.size()) - start};
    }
    if (selected.to > selected.from) {
        RECT band{margin + edges[selected.from] - xOffset, y, margin + edges[selected.to] - xOffset,
                  y + measure_.LineHeight()};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    const std::vector<MarkedSpan> marks = marks_ ? marks_->MarksOf(row, text) : std::vector<MarkedSpan>();
    const COLORREF normal = GetTextColor(dc);
    // A mark looks as plain text until its marker gives it a look of its own.
    for (const RowRun& run : RowRuns(text, shown, selected, marks)) {
        SetTextColor(dc, run.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
        ExtTextOutW(dc, margin + edges[run.from] - xOffset, y, 0, nullptr,
                    corvane::win32::Wide(text.substr(run.from)), static_cast<UINT>(run.to - run.from), nullptr);
    }
    SetTextColor(dc, normal);
}

}  // namespace corvane::ui::win32
