// The RX window's class, caption and control IDs (also used by the end-to-end driver).
#pragma once

namespace corvane::rx::ids {

inline constexpr const char16_t* kRxWindowClass = u"TfrmRxWindow";
inline constexpr const char16_t* kRxWindowCaption = u"Rx Window";
inline constexpr int kRxPanel = 401;

// PopupMenu's commands, named after its items.
inline constexpr int kMnuRxEnable = 410;           // "Receiving enabled"
inline constexpr int kC1 = 411;                    // "Clear Rx"
inline constexpr int kC2 = 412;                    // "Copy to Heard Callsign"
inline constexpr int kC3 = 413;                    // "Copy to Number Heard"
inline constexpr int kC4 = 414;                    // "Copy to Worked Callsign"
inline constexpr int kCopytoWorkedCallsign1 = 415; // "Copy to Number Worked"

}  // namespace corvane::rx::ids
