// The RX pane's marked words as its view draws them.
#include "rx/pane_marks.h"

namespace corvane::rx {

using entry::WordKind;

void PaneMarks::MarksOf(std::size_t /*row*/, std::u16string_view text, std::vector<ui::MarkedSpan>& spans) const {
    MarksOfRow(text, words_);
    spans.clear();
    for (const WordMark& word : words_) spans.push_back({word.from, word.to, static_cast<int>(word.kind)});
}

ui::MarkLook PaneMarks::LookOf(int mark) const {
    switch (static_cast<WordKind>(mark)) {
    case WordKind::Callsign:
        return {palette_ ? std::optional<ui::Rgb>(palette_->markCall) : std::nullopt, ui::Underline::Solid};
    case WordKind::Number:
        return {palette_ ? std::optional<ui::Rgb>(palette_->markNumber) : std::nullopt, ui::Underline::Dotted};
    case WordKind::Plain: break;
    }
    return {};
}

}  // namespace corvane::rx
