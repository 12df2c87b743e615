// What a read-only multi-line view knows apart from its window: the text as rows, the selection and
// caret, the widest row, and the answers the edit control gives about them, in the row's own pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/row_measure.h"
#include "ui/text_rows.h"

namespace corvane::ui {

// Characters [from, to).
struct TextSpan {
    std::size_t from = 0, to = 0;
    bool operator==(const TextSpan&) const = default;
};

// Where a key moves the caret.
enum class CaretMove { Left, Right, Up, Down, PageUp, PageDown, Home, End };

class TextViewModel {
public:
    // The measure outlives the model; its font may change, after which Remeasure() is due.
    explicit TextViewModel(const RowMeasure& measure) : measure_(measure) {}

    const TextRows& Text() const { return text_; }

    // --- Changes: each tells which rows it replaced and keeps the widest row up to date ---------
    // A new text, with the caret at its start.
    void SetText(std::u16string_view text);
    // The selection becomes `text`, with the caret after it. Only the rows it touched are measured.
    TextRows::Change ReplaceSelection(std::u16string_view text);
    // Every row again, in the measure's new font; the widest row is forgotten first.
    void Remeasure();
    // The widest row seen since the text or the font was last set.
    int Widest() const { return widest_; }

    // --- Selection: it runs between the anchor and the caret, as EM_SETSEL's end puts the caret ---
    std::size_t Anchor() const { return anchor_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t SelEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    void Select(std::size_t anchor, std::size_t caret) {
        anchor_ = anchor;
        caret_ = caret;
    }
    // The anchor and caret that EM_SETSEL's arguments ask for: positions past the end mean the end;
    // a start of -1 drops the selection and leaves the caret where it is.
    TextSpan SelectionFor(std::uint32_t start, std::uint32_t end) const;

    // --- The edit control's line queries; -1 stands for "the selection" as in the messages --------
    long long LineIndex(long long line) const;        // -1 past the last row
    std::size_t LineLength(long long position) const;
    std::size_t LineFromChar(long long position) const;

    // --- Geometry, in pixels from the left of a row's text ---------------------------------------
    int CaretX(std::size_t position) const;
    // The row whose band holds y, with y measured from the top of row `top`. Points above or below
    // fall on the rows beyond, so that a drag scrolls; the answer stays inside the text.
    std::size_t RowAt(std::size_t top, long long y) const;
    // The position in `row` whose boundary is nearest to x.
    std::size_t PositionNear(std::size_t row, long long x) const;
    // What a double-click at x selects in `row`: the word under x with the blanks after it; on blanks,
    // the word before them. Words are separated by blanks, tabs, CR and LF, as by the edit control's
    // default word break.
    TextSpan WordAt(std::size_t row, long long x) const;
    // Where a key moves the caret; Control takes Home and End to the text's ends. Up and down keep the
    // caret's x; the page moves go `pageRows` rows.
    std::size_t MoveTarget(CaretMove move, bool control, long long pageRows) const;

private:
    void MeasureRows(std::size_t first, std::size_t count);

    const RowMeasure& measure_;
    TextRows text_;
    std::size_t anchor_ = 0, caret_ = 0;
    int widest_ = 0;
};

}  // namespace corvane::ui
