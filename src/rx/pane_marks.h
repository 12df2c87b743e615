// The RX pane's marked words as its view draws them: callsigns and contest numbers, each kind in a
// colour of the theme and with a line of its own beneath, worked out for the rows painted only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "rx/word_marks.h"
#include "ui/row_marks.h"
#include "ui/theme_palette.h"

namespace corvane::rx {

// A span's mark is its word's kind: entry::WordKind::Callsign or Number (Plain, 0, is no mark).
//
// | Kind     | Colour                  | Line beneath |
// |----------|-------------------------|--------------|
// | Callsign | the palette's markCall   | solid        |
// | Number   | the palette's markNumber | dotted       |
//
// The lines tell the kinds apart without their colours, for a listener who does not see them.
class PaneMarks : public ui::RowMarks {
public:
    // Without a theme the marks keep the text's colour, and their lines.
    explicit PaneMarks(const ui::ThemePalette* palette = nullptr) : palette_(palette) {}

    void MarksOf(std::size_t row, std::u16string_view text, std::vector<ui::MarkedSpan>& spans) const override;
    ui::MarkLook LookOf(int mark) const override;

private:
    const ui::ThemePalette* palette_;
    mutable std::vector<WordMark> words_;  // kept from row to row, as the spans are
};

}  // namespace corvane::rx
