// Draws a text view's rows that show: off screen, then copied at once, so that a row never flickers
// through its background.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "ui/layout.h"
#include "ui/row_marks.h"
#include "ui/row_runs.h"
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

    // The DPI the window is laid out at, which the marks' lines follow.
    void SetDpi(int dpi) { dpi_ = dpi; }
    // WM_PAINT, in the view's font; the selection is drawn only where it shows.
    void Paint(HFONT font, bool selectionShows) const;

private:
    struct RowLook {
        bool selection = false;  // the selection shows and is not empty
        bool enabled = true;     // else grey throughout
    };
    HBRUSH ColourBrush(HDC dc) const;
    void PaintRow(HDC dc, std::size_t row, int y, int width, RowLook look) const;
    void DrawUnderline(HDC dc, const RowRun& run, Underline underline, int y, COLORREF colour) const;

    HWND hwnd_;
    const TextDocument& document_;
    const TextMeasure& measure_;
    const TextScroller& scroller_;
    const RowMarks* marks_;
    int dpi_ = kBaseDpi;
    // Kept from row to row and from paint to paint: a paint allocates nothing once they have grown.
    mutable std::vector<int> edges_;
    mutable std::vector<MarkedSpan> spans_;
    mutable std::vector<RowRun> runs_;
};

}  // namespace corvane::ui::win32
