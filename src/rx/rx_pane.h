// The RX pane as the text flow sees it: a list of lines, the last one under assembly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::rx {

// The control's whole text is every line followed by CR LF, the line under assembly included; an
// empty pane has no lines and no text. Lines never hold CR or LF themselves.
class RxPane {
public:
    virtual ~RxPane() = default;

    virtual std::size_t LineCount() const = 0;
    virtual std::u16string Line(std::size_t index) const = 0;
    virtual void ReplaceLine(std::size_t index, std::u16string_view text) = 0;
    virtual void AppendEmptyLine() = 0;
    virtual std::u16string WholeText() const = 0;
    // In UTF-16 code units; a pane must answer this without building its whole text.
    virtual std::size_t WholeTextLength() const = 0;
    // An empty selection at a position of the whole text.
    virtual void SetCaret(std::size_t position) = 0;
    // Nothing is redrawn between the two, and a pane may hold its changes until the second; a pane
    // that draws nothing need not override them.
    virtual void LockRedraw() {}
    virtual void UnlockRedraw() {}
    // The decoder tick hides the pane's caret on every tick that finds the decoder.
    virtual void HideCaret() {}
};

}  // namespace corvane::rx
