// What the user does with the mouse in a text view, told to whoever owns the view.
#pragma once

#include <cstddef>
#include <optional>

namespace corvane::ui {

enum class MouseButton { Left, Right, Middle };

// A press or release: which button, the document position nearest the mouse (a boundary between
// characters, where a click puts the caret), the character under it, if the mouse is on one (not on
// the blank past a row's end or below the last row), and the keys held.
struct TextClick {
    MouseButton button = MouseButton::Left;
    std::size_t position = 0;
    std::optional<std::size_t> character;
    bool shift = false, control = false;
};

// A do-nothing base: an owner overrides what it needs. Each is told once the view has done its own
// part (placed the caret, selected the word, opened its parent's context menu), so that the owner
// sees what the view made of it. A view whose owner takes the Ctrl+clicks does no part of its own
// for a left press with Ctrl held (text_view.h).
class TextViewListener {
public:
    virtual ~TextViewListener() = default;

    // A double-click of the left button, told before the press it delivers.
    virtual void TextDoubleClicked(const TextClick&) {}
    // Any button; a double-click's second press too.
    virtual void TextPressed(const TextClick&) {}
    virtual void TextReleased(const TextClick&) {}
};

}  // namespace corvane::ui
