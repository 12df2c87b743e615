// The Check window in memory: its two lists and its status line as last shown, and each time it was asked.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_window_view.h"

namespace corvane::fakes {

class FakeCheckView : public check::CheckWindowView {
public:
    using Rows = std::vector<std::u16string>;

    void ShowCalls(check::CheckList list, std::span<const std::u16string> calls) override {
        ++shown;
        rows[Index(list)].assign(calls.begin(), calls.end());
    }
    void ShowStatus(std::u16string_view text) override {
        ++statusShown;
        status = text;
    }
    void ReturnFocus() override { ++focusReturned; }

    const Rows& Containing() const { return rows[Index(check::CheckList::Containing)]; }
    const Rows& OneOff() const { return rows[Index(check::CheckList::OneOff)]; }

    Rows rows[2];
    std::u16string status;
    int shown = 0, statusShown = 0, focusReturned = 0;

private:
    static std::size_t Index(check::CheckList list) { return static_cast<std::size_t>(list); }
};

}  // namespace corvane::fakes
