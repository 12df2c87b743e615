// Spans of a view's rows drawn apart from its plain text, asked for the rows being painted only, and
// how each kind of mark is drawn.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/theme_palette.h"

namespace corvane::ui {

// Characters [from, to) of a row and the marker's own kind of mark, above 0.
struct MarkedSpan {
    std::size_t from = 0, to = 0;
    int mark = 0;
    bool operator==(const MarkedSpan&) const = default;
};

// A line under the marked text, one pixel thick at 96 DPI: a cue besides colour, and one that tells
// the kinds apart without it.
enum class Underline { None, Solid, Dotted };

struct MarkLook {
    std::optional<Rgb> colour;  // none: the view's own text colour
    Underline underline = Underline::None;
    bool operator==(const MarkLook&) const = default;
};

// A do-nothing base: no row carries a mark. The view asks only for the rows it paints, so a marker
// can work out its marks lazily, as they come into view.
class RowMarks {
public:
    virtual ~RowMarks() = default;
    // The row's marked spans, in order and apart from each other, in place of what `spans` held: the
    // painter keeps one vector for every row it paints, so that painting allocates nothing once the
    // vector has held as many.
    virtual void MarksOf(std::size_t /*row*/, std::u16string_view /*text*/, std::vector<MarkedSpan>& spans) const {
        spans.clear();
    }
    // How a mark of that kind is drawn; selected text keeps the selection's colours all the same.
    virtual MarkLook LookOf(int /*mark*/) const { return {}; }
};

}  // namespace corvane::ui
