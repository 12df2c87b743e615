// The RX text flow: decoded text collected between ticks, held back by RxHoldOff, laid into the pane line by line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rx/decoder_capture.h"
#include "rx/rx_hold_off.h"
#include "rx/rx_pane.h"

namespace corvane::rx {

// One per program, shared by the decoder tick and the RX window; both run on the GUI thread.
class RxTextFlow {
public:
    // Continues the pane's last line with the chunk: backspaces within the line, one break per
    // run of CR and LF, a wrap at a space once the line holds more than 60 characters, other
    // control characters dropped; the caret ends at the end of the last line. An empty chunk
    // leaves everything as it is. Reads only the last line, never the whole text.
    void AddRxText(RxPane& pane, std::u16string_view chunk);

    // The decoder tick's step for the RX pane: when MRP40's window is found, its new text is
    // collected, then shown or held back (CountDownOrShow), and the pane's caret is hidden.
    void DecoderTick(DecoderCapture& capture, RxPane& pane);

    // The decoder tick's text, kept until it may be shown.
    void Collect(std::u16string_view text) { rxPending_ += text; }
    // The decoder tick's step once it has found the decoder window: count the hold-off down, or,
    // when it has run out, lay everything collected into the pane and forget it.
    void CountDownOrShow(RxPane& pane);

    void Apply(HoldOffEvent event) { rxHoldOff_ = NextHoldOff(rxHoldOff_, event); }
    // "Clear Rx" while receiving is off: what came in meanwhile is never shown.
    void DiscardPending() { rxPending_.clear(); }

    std::int32_t RxHoldOff() const { return rxHoldOff_; }
    const std::u16string& RxPending() const { return rxPending_; }
    bool RxAfterBreak() const { return rxAfterBreak_; }

private:
    // Outlives a chunk, so a CR ending one chunk and an LF starting the next make one break.
    bool rxAfterBreak_ = false;
    std::int32_t rxHoldOff_ = kHoldOffShowing;
    std::u16string rxPending_;
};

}  // namespace corvane::rx
