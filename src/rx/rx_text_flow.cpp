// The RX text flow: decoded text collected between ticks, held back by RxHoldOff, laid into the pane line by line.
#include "rx/rx_text_flow.h"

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

}  // namespace

void RxTextFlow::AddRxText(RxPane& pane, std::u16string_view chunk) {
    if (chunk.empty()) return;
    RedrawLock lock(pane);

    // The line under assembly is edited here and written into the pane only when it ends and
    // once at the end of the chunk, so a chunk costs what it holds, not what the pane holds.
    std::size_t k = pane.LineCount();
    std::u16string line;
    if (k == 0) {
        pane.AppendEmptyLine();
        k = 1;
        rxAfterBreak_ = false;
    } else {
        line = pane.Line(k - 1);
    }
    const auto endLine = [&] {
        pane.ReplaceLine(k - 1, line);
        pane.AppendEmptyLine();
        ++k;
        line.clear();
    };

    for (const char16_t c : chunk) {
        if (c == kCarriageReturn || c == kLineFeed) {
            if (rxAfterBreak_) continue;
            endLine();
            rxAfterBreak_ = true;
            continue;
        }
        if (c == kBackspace) {
            if (!line.empty()) line.pop_back();
        } else if (c == kSpace) {
            if (line.size() > kWrapAfter) endLine();
            else line.push_back(c);
        } else if (c > kSpace) {
            line.push_back(c);
        }
        // Any other character, a dropped one too, separates two line-break characters.
        rxAfterBreak_ = false;
    }
    pane.ReplaceLine(k - 1, line);

    // Between the CR and LF that follow the last line: the caret at that line's end, in view.
    const std::size_t length = pane.WholeTextLength();
    pane.SetCaret(length > 0 ? length - 1 : 0);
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
