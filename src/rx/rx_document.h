// The RX pane's text, held once: the decoded lines as the rows its view paints, the selection in them,
// AddRxText's line assembly, and the word a double-click picks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/text_document.h"

namespace corvane::rx {

// The word characters of a pick: "/", digits and ASCII letters; a letter from U+0080 up ends a word.
bool IsWordCharacter(char16_t c);
// The word around `start` of a text: from the first word character left of it (start itself when
// there is none) to the last one that follows without a gap. The character at the word's first
// position belongs to it whatever it is; at or past the text's end the word is empty. Line breaks
// are no word characters, so only that first character can be one.
std::u16string_view WordAt(std::u16string_view text, std::size_t start);

// The pane's whole text is every line followed by CR LF, the line under assembly (the last line)
// included, so its view shows one empty row below that line, which is not one of the pane's lines. An
// empty pane has no lines and no text. Lines never hold CR or LF.
class RxDocument {
public:
    // What the view paints and selects in.
    ui::TextDocument& Text() { return text_; }
    const ui::TextDocument& Text() const { return text_; }

    std::size_t LineCount() const;
    std::u16string_view Line(std::size_t index) const { return text_.Rows().Row(index); }

    // Continues the last line with the chunk: backspaces within the line, one break per run of CR
    // and LF, a wrap at a space once the line holds more than 60 characters, other control characters
    // dropped; the caret ends at the end of the last line. The view hears of it once, however many
    // lines the chunk makes. An empty chunk leaves everything as it is.
    void AddRxText(std::u16string_view chunk);
    // "Clear Rx": all lines removed.
    void Clear() { text_.Clear(); }
    // The word at a position of the whole text, by the word pick's rule; valid until the pane next
    // changes.
    std::u16string_view WordAt(std::size_t position) const { return rx::WordAt(text_.Rows().Text(), position); }

private:
    class LineUnderAssembly;
    void ReplaceLine(std::size_t index, std::u16string_view text);
    void AppendEmptyLine();

    ui::TextDocument text_;
    // Outlives a chunk, so a CR ending one chunk and an LF starting the next make one break. Clearing
    // the pane leaves it: the next chunk finds the pane empty and starts afresh.
    bool rxAfterBreak_ = false;
};

}  // namespace corvane::rx
