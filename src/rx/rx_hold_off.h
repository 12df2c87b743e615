// RxHoldOff: how many decoder ticks collected text is kept out of the pane, and every event that moves it.
#pragma once

#include <cstdint>
#include <limits>

namespace corvane::rx {

// 0 or below: text is shown. 1 to 10: held by the mouse. 20 and above: receiving is off; the
// mouse never touches those values. Signed on purpose: nothing moves it below 0, but a value
// below 0 must still read as "showing".
inline constexpr std::int32_t kHoldOffShowing = 0;
inline constexpr std::int32_t kHoldOffAfterPress = 10;
inline constexpr std::int32_t kHoldOffAfterSelecting = 4;
inline constexpr std::int32_t kHoldOffReceivingOff = std::numeric_limits<std::int32_t>::max();
// From here up the counter belongs to "Receiving enabled", not to the mouse.
inline constexpr std::int32_t kHoldOffMouseLimit = 20;

enum class HoldOffEvent {
    Tick,                  // a decoder tick that found the decoder window
    MousePressed,          // any button, the press a double-click delivers included
    ReleasedWithSelection, // no word pick pending; the trimmed selection is not empty
    ReleasedEmpty,         // no word pick pending; the trimmed selection is empty
    WordPickDone,          // the release after a double-click, its menu closed
    ReceivingOff,          // "Receiving enabled" chosen while checked
    ReceivingOn,           // "Receiving enabled" chosen while unchecked, or "Clear Rx" while unchecked
};

// The counter after the event: the whole table of writers in one place.
std::int32_t NextHoldOff(std::int32_t holdOff, HoldOffEvent event);

}  // namespace corvane::rx
