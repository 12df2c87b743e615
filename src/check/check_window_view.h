// What the check window's logic needs of its window: two lists of calls and a status line.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane::check {

enum class CheckList { Containing, OneOff };

class CheckWindowView {
public:
    virtual ~CheckWindowView() = default;
    // The list's rows become these calls, in this order; called only when they differ from the rows shown.
    virtual void ShowCalls(CheckList list, std::span<const std::u16string> calls) = 0;
    // Called only when the line differs from the one shown; empty shows nothing.
    virtual void ShowStatus(std::u16string_view line) = 0;
    // After a pick: the keyboard goes back to the window of the field being typed.
    virtual void ReturnFocus() = 0;
};

}  // namespace corvane::check
