// Where a read-only multi-line view puts its document's text, apart from its window: the widest row,
// the position under a point, the word a double-click selects and where a key moves the caret, in the
// row's own pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/row_measure.h"
#include "ui/text_document.h"

namespace corvane::ui {

// Where a key moves the caret.
enum class CaretMove { Left, Right, Up, Down, PageUp, PageDown, Home, End };

class TextViewModel {
public:
    // Both outlive the model; the measure's font may change, after which Remeasure() is due.
    TextViewModel(const TextDocument& document, const RowMeasure& measure) : document_(document), measure_(measure) {}

    // --- The widest row: measured as rows come, only the rows that came -------------------------
    // A change of every row forgets the widest row first: the rows it was measured on are gone.
    void Measure(const TextRows::Change& change);
    // Every row again, in the measure's new font.
    void Remeasure();
    // The widest row seen since the whole text or the font was last replaced.
    int Widest() const { return widest_; }

    // The anchor and caret that EM_SETSEL's arguments ask for: positions past the end mean the end;
    // a start of -1 drops the selection and leaves the caret where it is.
    TextSpan SelectionFor(std::uint32_t start, std::uint32_t end) const;

    // --- Geometry, in pixels from the left of a row's text ---------------------------------------
    int CaretX(std::size_t position) const;
    // The row whose band holds y, with y measured from the top of row `top`. Points above or below
    // fall on the rows beyond, so that a drag scrolls; the answer stays inside the text.
    std::size_t RowAt(std::size_t top, long long y) const;
    // The position in `row` whose boundary is nearest to x.
    std::size_t PositionNear(std::size_t row, long long x) const;
    // The position of the character whose cell holds the point, y from the top of row `top`: none
    // left of the rows' text, past a row's end, or above or below the rows.
    std::optional<std::size_t> CharacterAt(std::size_t top, long long y, long long x) const;
    // What a double-click at x selects in `row`: the word under x with the blanks after it; on blanks,
    // the word before them. Words are separated by blanks, tabs, CR and LF, as by the edit control's
    // default word break.
    TextSpan DoubleClickSpan(std::size_t row, long long x) const;
    // Where a key moves the caret; Control takes Home and End to the text's ends. Up and down keep the
    // caret's x; the page moves go `pageRows` rows.
    std::size_t MoveTarget(CaretMove move, bool control, long long pageRows) const;

private:
    void MeasureRows(std::size_t first, std::size_t count);
    const TextRows& Rows() const { return document_.Rows(); }

    const TextDocument& document_;
    const RowMeasure& measure_;
    int widest_ = 0;
};

}  // namespace corvane::ui
