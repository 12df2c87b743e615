// The RX text flow: decoded text collected between ticks, held back by RxHoldOff, then laid into the pane.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rx/decoder_capture.h"
#include "rx/rx_document.h"
#include "rx/rx_hold_off.h"

namespace corvane::rx {

// One per program, shared by the decoder tick and the RX window; both run on the GUI thread.
class RxTextFlow {
public:
    // The decoder tick's step for the RX pane: when MRP40's window is found, its new text is
    // collected, then shown or held back (CountDownOrShow), and the pane's caret is hidden.
    void DecoderTick(DecoderCapture& capture, RxDocument& pane);

    // The decoder tick's text, kept until it may be shown.
    void Collect(std::u16string_view text) { rxPending_ += text; }
    // The decoder tick's step once it has found the decoder window: count the hold-off down, or,
    // when it has run out, lay everything collected into the pane and forget it.
    void CountDownOrShow(RxDocument& pane);

    void Apply(HoldOffEvent event) { rxHoldOff_ = NextHoldOff(rxHoldOff_, event); }
    // "Clear Rx" while receiving is off: what came in meanwhile is never shown.
    void DiscardPending() { rxPending_.clear(); }

private:
    std::int32_t rxHoldOff_ = kHoldOffShowing;
    std::u16string rxPending_;
};

}  // namespace corvane::rx
