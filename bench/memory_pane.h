// The RX pane at its cheapest: the whole text in one buffer with the start of every line, as a
// pane that only has to hold the text would keep it.
#pragma once

#include <string>
#include <vector>

#include "rx/rx_pane.h"

namespace bench {

// What any pane must do for AddRxText, and nothing more, so the flow's own cost shows.
class MemoryPane : public corvane::rx::RxPane {
public:
    std::size_t LineCount() const override { return starts_.size(); }
    std::u16string Line(std::size_t index) const override {
        return text_.substr(starts_[index], LineEnd(index) - starts_[index]);
    }
    void ReplaceLine(std::size_t index, std::u16string_view text) override {
        const std::size_t start = starts_[index], end = LineEnd(index);
        text_.replace(start, end - start, text);
        // Only a line before the last moves the ones after it; the flow replaces the last.
        for (std::size_t later = index + 1; later < starts_.size(); ++later) starts_[later] += text.size() - (end - start);
    }
    void AppendEmptyLine() override {
        starts_.push_back(text_.size());
        text_ += kBreak;
    }
    std::u16string WholeText() const override { return text_; }
    std::size_t WholeTextLength() const override { return text_.size(); }
    void SetCaret(std::size_t position) override { caret_ = position; }

    // Keeps the buffers' room, as a pane that is cleared and filled again would.
    void Clear() {
        text_.clear();
        starts_.clear();
        caret_ = 0;
    }

private:
    static constexpr std::u16string_view kBreak = u"\r\n";
    std::size_t LineEnd(std::size_t index) const {
        return (index + 1 < starts_.size() ? starts_[index + 1] : text_.size()) - kBreak.size();
    }
    std::u16string text_;
    std::vector<std::size_t> starts_;
    std::size_t caret_ = 0;
};

}  // namespace bench
