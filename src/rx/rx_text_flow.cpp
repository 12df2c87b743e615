// The RX text flow: decoded text collected between ticks, held back by RxHoldOff, then laid into the pane.
#include "rx/rx_text_flow.h"

namespace corvane::rx {

void RxTextFlow::DecoderTick(DecoderCapture& capture, RxDocument& pane) {
    if (!capture.FindDecoderWindow()) return;
    Collect(capture.GetDecoderText());
    CountDownOrShow(pane);
    pane.Text().HideCaret();
}

void RxTextFlow::CountDownOrShow(RxDocument& pane) {
    if (rxHoldOff_ > 0) {
        Apply(HoldOffEvent::Tick);
        return;
    }
    if (rxPending_.empty()) return;
    pane.AddRxText(rxPending_);
    rxPending_.clear();
}

}  // namespace corvane::rx
