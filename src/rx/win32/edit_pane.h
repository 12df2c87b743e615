// The RX pane over a read-only multi-line text view (or edit control), in the text flow's terms.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "rx/rx_pane.h"

namespace corvane::win32 {

// The control shows one empty row below the line under assembly (the text ends with CR LF), which
// is not one of the pane's lines: the count here leaves it out.
// While the redraw is locked, changes to the last lines are gathered and given to the control as one
// replacement when the lock ends, or before a change elsewhere or the caret: the control then lays out,
// measures and scrolls once per chunk, not once per line, and once the caret is set it ends where the
// changes one by one would have left it.
class EditPane : public rx::RxPane {
public:
    // Until it is attached, the pane is empty and takes no text: messages to no window do nothing.
    EditPane() = default;
    // Lifts the control's default text limit: a long session must never silently stop appearing.
    void Attach(HWND edit);

    std::size_t LineCount() const override;
    std::u16string Line(std::size_t index) const override;
    void ReplaceLine(std::size_t index, std::u16string_view text) override;
    void AppendEmptyLine() override;
    std::u16string WholeText() const override;
    std::size_t WholeTextLength() const override;
    // Characters [start, end) of the whole text, without reading the rest of it.
    std::u16string Text(std::size_t start, std::size_t end) const;
    // Also scrolls the caret into view.
    void SetCaret(std::size_t position) override;
    void LockRedraw() override;
    void UnlockRedraw() override;
    void HideCaret() override { ::HideCaret(edit_); }

private:
    // The control's text from `from` on, as the gathered changes make it: every line from `firstLine`
    // on, each followed by CR LF, the last one starting at `lastStart`.
    struct Gathered {
        std::size_t firstLine = 0, lines = 0;
        std::size_t from = 0, replaced = 0;  // the control's characters [from, from + replaced) are replaced
        std::u16string tail;
        std::size_t lastStart = 0;
    };
    // Starts gathering at line `first` (the last line, or LineCount() to add after it).
    void Gather(std::size_t first);
    // Gives the gathered changes to the control.
    void Flush();
    std::size_t ControlLength() const;

    // The character position where line `index` starts, and its length.
    std::size_t LineStart(std::size_t index) const;
    std::size_t LineLength(std::size_t start) const;
    void ReplaceSelection(std::size_t start, std::size_t end, std::u16string_view text);

    HWND edit_ = nullptr;
    bool locked_ = false;
    std::optional<Gathered> gathered_;
};

}  // namespace corvane::win32
