// The RX pane at its cheapest: lines in memory and the whole text's length kept as they change.
#pragma once

#include <string>
#include <vector>

#include "rx/rx_pane.h"

namespace bench {

// What any pane must do for AddRxText, and nothing more, so the flow's own cost shows.
class MemoryPane : public corvane::rx::RxPane {
public:
    std::size_t LineCount() const override { return lines_.size(); }
    std::u16string Line(std::size_t index) const override { return lines_[index]; }
    void ReplaceLine(std::size_t index, std::u16string_view text) override {
        length_ += text.size();
        length_ -= lines_[index].size();
        lines_[index].assign(text);
    }
    void AppendEmptyLine() override {
        lines_.emplace_back();
        length_ += kBreak.size();
    }
    std::u16string WholeText() const override {
        std::u16string text;
        for (const auto& line : lines_) (text += line) += kBreak;
        return text;
    }
    std::size_t WholeTextLength() const override { return length_; }
    void SetCaret(std::size_t position) override { caret_ = position; }

    void Clear() {
        lines_.clear();
        length_ = 0;
        caret_ = 0;
    }

private:
    static constexpr std::u16string_view kBreak = u"\r\n";
    std::vector<std::u16string> lines_;
    std::size_t length_ = 0;
    std::size_t caret_ = 0;
};

}  // namespace bench
