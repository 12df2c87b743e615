// The RX pane in memory: lines, a caret and the redraw lock, as the multi-line text control holds them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/rx_pane.h"

namespace corvane::fakes {

// Besides behaving like the control, it notes what a chunk's cost depends on (which lines were
// read, whether the whole text was built) and fails a test that changes it while redrawing is on.
class FakeRxPane : public rx::RxPane {
public:
    std::size_t LineCount() const override { return lines.size(); }
    std::u16string Line(std::size_t index) const override {
        linesRead.push_back(index);
        return lines.at(index);
    }
    void ReplaceLine(std::size_t index, std::u16string_view text) override {
        ExpectLocked();
        EXPECT_EQ(text.find_first_of(u"\r\n"), std::u16string_view::npos) << "a line holds no line break";
        lines.at(index) = std::u16string(text);
    }
    void AppendEmptyLine() override {
        ExpectLocked();
        lines.emplace_back();
    }
    std::u16string WholeText() const override {
        ++wholeTextReads;
        return Joined();
    }
    std::size_t WholeTextLength() const override { return Joined().size(); }
    void SetCaret(std::size_t position) override {
        ExpectLocked();
        caret = position;
    }
    void LockRedraw() override {
        EXPECT_FALSE(locked) << "locked twice";
        locked = true;
        ++locks;
    }
    void UnlockRedraw() override { locked = false; }
    void HideCaret() override { ++caretHides; }

    // The whole text with the caret marked by "^", e.g. "CQ\r^\n".
    std::u16string Shown() const {
        std::u16string text = Joined();
        if (caret <= text.size()) text.insert(caret, u"^");
        return text;
    }
    void Clear() {
        lines.clear();
        caret = 0;
    }

    std::vector<std::u16string> lines;
    std::size_t caret = 0;
    bool locked = false;
    int locks = 0;
    int caretHides = 0;
    mutable std::vector<std::size_t> linesRead;
    mutable int wholeTextReads = 0;

private:
    void ExpectLocked() const { EXPECT_TRUE(locked) << "changed while redrawing"; }
    std::u16string Joined() const {
        std::u16string text;
        for (const auto& line : lines) text += line + u"\r\n";
        return text;
    }
};

}  // namespace corvane::fakes
