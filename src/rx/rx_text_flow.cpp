// The RX text flow: decoded text collected between ticks, held back by RxHoldOff, laid into the pane line by line.
#include "rx/rx_text_flow.h"

#include <algorithm>

namespace corvane::rx {

namespace {

constexpr char16_t kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13, kSpace = 32;
// A space wraps the line once it holds more than this; a run without a space is never broken.
constexpr std::size_t kWrapAfter = 60;

// Locked for the whole chunk and unlocked also when the pane raises: a pane left locked never redraws.
class RedrawLock {
public:
    explicit RedrawLock(RxPane& pane) : pane_(pane) { pane_.LockRedraw(); }
    ~RedrawLock() { pane_.UnlockRedraw(); }
    RedrawLock(const RedrawLock&) = delete;
    RedrawLock& operator=(const RedrawLock&) = delete;

private:
    RxPane& pane_;
};

// The pane's last line, edited here and written into the pane only when it ends and once at the
// end of the chunk, so a chunk costs what it holds, not what the pane holds.
class LineUnderAssembly {
public:
    // An empty pane gets its first line.
    explicit LineUnderAssembly(RxPane& pane) : pane_(pane), count_(pane.LineCount()), newPane_(count_ == 0) {
        if (newPane_) {
            pane_.AppendEmptyLine();
            count_ = 1;
        } else {
            text_ = pane_.Line(count_ - 1);
        }
    }
    bool NewPane() const { return newPane_; }

    void Add(std::u16string_view shown);
    void Backspace() {
        if (!text_.empty()) text_.pop_back();
    }
    void End() {
        pane_.ReplaceLine(count_ - 1, text_);
        pane_.AppendEmptyLine();
        ++count_;
        text_.clear();
    }
    void WriteBack() { pane_.ReplaceLine(count_ - 1, text_); }

private:
    RxPane& pane_;
    std::size_t count_;
    bool newPane_;
    std::u16string text_;
};

// Characters from the space up, taken in blocks: spaces are kept while the line is short enough,
// and past that the first one wraps it and is dropped.
void LineUnderAssembly::Add(std::u16string_view shown) {
    for (;;) {
        const std::size_t room = text_.size() > kWrapAfter ? 0 : kWrapAfter + 1 - text_.size();
        const std::size_t wrap = shown.find(kSpace, room);
        text_.append(shown.substr(0, wrap));
        if (wrap == std::u16string_view::npos) return;
        End();
        shown.remove_prefix(wrap + 1);
    }
}

std::size_t EndOfShownRun(std::u16string_view chunk, std::size_t from) {
    const auto control = std::find_if(chunk.begin() + static_cast<std::ptrdiff_t>(from), chunk.end(),
                                      [](char16_t c) { return c < kSpace; });
    return static_cast<std::size_t>(control - chunk.begin());
}

}  // namespace

void RxTextFlow::AddRxText(RxPane& pane, std::u16string_view chunk) {
    if (chunk.empty()) return;
    RedrawLock lock(pane);
    LineUnderAssembly line(pane);
    if (line.NewPane()) rxAfterBreak_ = false;

    for (std::size_t at = 0; at < chunk.size();) {
        if (chunk[at] >= kSpace) {
            const std::size_t end = EndOfShownRun(chunk, at);
            line.Add(chunk.substr(at, end - at));
            rxAfterBreak_ = false;
            at = end;
            continue;
        }
        const char16_t c = chunk[at++];
        if (c == kCarriageReturn || c == kLineFeed) {
            if (!rxAfterBreak_) line.End();
            rxAfterBreak_ = true;
            continue;
        }
        if (c == kBackspace) line.Backspace();
        // Any other control character, a dropped one too, separates two line-break characters.
        rxAfterBreak_ = false;
    }
    line.WriteBack();

    // Between the CR and LF that follow the last line: the caret at that line's end, in view.
    const std::size_t length = pane.WholeTextLength();
    pane.SetCaret(length > 0 ? length - 1 : 0);
}

void RxTextFlow::DecoderTick(DecoderCapture& capture, RxPane& pane) {
    if (!capture.FindDecoderWindow()) return;
    Collect(capture.GetDecoderText());
    CountDownOrShow(pane);
    pane.HideCaret();
}

void RxTextFlow::CountDownOrShow(RxPane& pane) {
    if (rxHoldOff_ > 0) {
        Apply(HoldOffEvent::Tick);
        return;
    }
    if (rxPending_.empty()) return;
    AddRxText(pane, rxPending_);
    rxPending_.clear();
}

}  // namespace corvane::rx
