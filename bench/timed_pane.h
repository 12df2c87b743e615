// An RX pane that passes every call on and adds up the time each kind of call took: where a tick's
// time goes.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

#include "rx/rx_pane.h"

namespace bench {

class TimedPane : public corvane::rx::RxPane {
    // Defined first: the overrides below deduce their results from it.
    template <typename Body>
    auto Timed(int kind, Body body) const {
        const auto start = std::chrono::steady_clock::now();
        auto result = body();
        seconds_[kind] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result;
    }

public:
    enum Call { kLineCount, kLine, kReplaceLine, kAppendEmptyLine, kWholeTextLength, kSetCaret, kLock, kUnlock,
                kHideCaret, kCallKinds };
    static constexpr std::array<const char*, kCallKinds> kNames = {
        "LineCount", "Line", "ReplaceLine", "AppendEmptyLine", "WholeTextLength", "SetCaret", "LockRedraw",
        "UnlockRedraw", "HideCaret"};

    explicit TimedPane(corvane::rx::RxPane& pane) : pane_(pane) {}

    std::size_t LineCount() const override { return Timed(kLineCount, [&] { return pane_.LineCount(); }); }
    std::u16string Line(std::size_t index) const override { return Timed(kLine, [&] { return pane_.Line(index); }); }
    void ReplaceLine(std::size_t index, std::u16string_view text) override {
        Timed(kReplaceLine, [&] { pane_.ReplaceLine(index, text); return 0; });
    }
    void AppendEmptyLine() override { Timed(kAppendEmptyLine, [&] { pane_.AppendEmptyLine(); return 0; }); }
    std::u16string WholeText() const override { return pane_.WholeText(); }
    std::size_t WholeTextLength() const override {
        return Timed(kWholeTextLength, [&] { return pane_.WholeTextLength(); });
    }
    void SetCaret(std::size_t position) override { Timed(kSetCaret, [&] { pane_.SetCaret(position); return 0; }); }
    void LockRedraw() override { Timed(kLock, [&] { pane_.LockRedraw(); return 0; }); }
    void UnlockRedraw() override { Timed(kUnlock, [&] { pane_.UnlockRedraw(); return 0; }); }
    void HideCaret() override { Timed(kHideCaret, [&] { pane_.HideCaret(); return 0; }); }

    // Seconds spent in each kind of call so far.
    const std::array<double, kCallKinds>& Seconds() const { return seconds_; }

private:
    corvane::rx::RxPane& pane_;
    mutable std::array<double, kCallKinds> seconds_{};
};

}  // namespace bench
