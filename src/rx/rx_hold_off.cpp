// RxHoldOff: how many decoder ticks collected text is kept out of the pane, and every event that moves it.
#include "rx/rx_hold_off.h"

namespace corvane::rx {

std::int32_t NextHoldOff(std::int32_t holdOff, HoldOffEvent event) {
    switch (event) {
    case HoldOffEvent::Tick:
        // Also while receiving is off: counting down from the largest value never reaches 20.
        return holdOff > 0 ? holdOff - 1 : holdOff;
    case HoldOffEvent::MousePressed:
        return holdOff < kHoldOffAfterPress ? kHoldOffAfterPress : holdOff;
    case HoldOffEvent::ReleasedWithSelection:
        return holdOff < kHoldOffMouseLimit ? kHoldOffAfterSelecting : holdOff;
    case HoldOffEvent::ReleasedEmpty:
    case HoldOffEvent::WordPickDone:
        return holdOff < kHoldOffMouseLimit ? kHoldOffShowing : holdOff;
    case HoldOffEvent::ReceivingOff:
        return kHoldOffReceivingOff;
    case HoldOffEvent::ReceivingOn:
        return kHoldOffShowing;
    }
    return holdOff;
}

}  // namespace corvane::rx
