// Which part of a text view's rows shows, and the scroll bars that say so: rows from the top row fill
// the client area, and every row's first pixels (the x offset) are scrolled off to the left.
#pragma once

#include <windows.h>

#include <cstddef>
#include <limits>

#include "ui/layout.h"
#include "ui/text_document.h"
#include "ui/text_view_model.h"
#include "ui/win32/text_caret.h"
#include "ui/win32/text_measure.h"

namespace corvane::ui::win32 {

// Pixels left and right of the text at 96 DPI, as the edit control leaves them.
inline constexpr int kTextMargin = 4;
// The last row of an invalidation that reaches the bottom of the window.
inline constexpr std::size_t kToBottom = std::numeric_limits<std::size_t>::max();

class TextScroller {
public:
    TextScroller(HWND hwnd, const TextDocument& document, const TextViewModel& model, const TextMeasure& measure,
                 const TextCaret& caret)
        : hwnd_(hwnd), document_(document), model_(model), measure_(measure), caret_(caret) {}

    // The DPI the window is laid out at, which its margins follow: told before anything is measured.
    void SetDpi(int dpi) { margin_ = Scale(kTextMargin, dpi); }
    int Margin() const { return margin_; }
    std::size_t TopRow() const { return topRow_; }
    int XOffset() const { return xOffset_; }
    RECT Client() const;
    int VisibleRows() const;
    long long RowY(std::size_t row) const;
    // A window x as an x in the rows, whose text starts at 0, and back.
    long long ContentX(int x) const { return static_cast<long long>(x) - margin_ + xOffset_; }
    long long WindowX(long long contentX) const { return margin_ + contentX - xOffset_; }
    // The position nearest a point of the window. Points above or below the client area fall on the
    // rows beyond its edges, so that a drag scrolls.
    std::size_t PositionNear(int x, int y) const;
    // The top left of a position's character, in client pixels.
    POINT PointOf(std::size_t position) const;

    // Moves the pixels already drawn where it can, and tells the scroll bars.
    void ScrollTo(long long top, long long xOffset);
    // By whole rows, and sideways by average characters.
    void ScrollBy(long long rows, long long characters);
    // The least scroll that brings the position into view, as the edit control's: sideways by part of
    // a window, so that the next characters need no scroll.
    void Reveal(std::size_t position);
    // After new text, as a log follows its output: the text's end, then the caret.
    void FollowNewText();
    void OnScroll(int bar, int code);
    void OnMouseWheel(int delta);
    void OnSize();
    void UpdateScrollBars();
    void PlaceCaret() const;
    void InvalidateRows(std::size_t first, std::size_t last) const;

private:
    struct Viewport {
        long long top = 0, xOffset = 0;
    };
    Viewport Revealing(Viewport from, std::size_t position) const;
    int ContentWidth() const { return model_.Widest() + 2 * margin_ + caret_.Width(); }
    void InvalidateFrame() const;

    HWND hwnd_;
    const TextDocument& document_;
    const TextViewModel& model_;
    const TextMeasure& measure_;
    const TextCaret& caret_;
    int margin_ = kTextMargin;
    std::size_t topRow_ = 0;
    int xOffset_ = 0;
    int wheelDelta_ = 0;
    SCROLLINFO shownV_{}, shownH_{};  // what the scroll bars were last told, to skip repeats
};

}  // namespace corvane::ui::win32
