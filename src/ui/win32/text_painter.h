// Draws a text view's rows that show: off screen, then copied at once, so that a row never flickers
// through its background.
#pragma once

#include <windows.h>

#include <cstddef>

#include "ui/row_marks.h"
#include "ui/text_document.h"
#include "ui/win32/text_measure.h"
#include "ui/win32/text_scroller.h"

namespace corvane::ui::win32 {

class TextPainter {
public:
    // `marks` may be none.
    TextPainter(HWND hwnd, const TextDocument& document, const TextMeasure& measure, const TextScroller& scroller,
                const RowMarks* marks)
        : hwnd_(hwnd), document_(document), measure_(measure), scroller_(scroller), marks_(marks) {}

    // WM_PAINT, in the view's font; the selection is drawn only where it shows.
    void Paint(HFONT font, bool selectionShows) const;

private:
    HBRUSH ColourBrush(HDC dc) const;
    void PaintRow(HDC dc, std::size_t row, int y, int width, bool selectionShows) const;

    HWND hwnd_;
    const TextDocument& document_;
    const TextMeasure& measure_;
    const TextScroller& scroller_;
    const RowMarks* marks_;
};

}  // namespace corvane::ui::win32
