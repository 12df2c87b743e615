// The RX window's class, caption and control IDs (also used by the end-to-end driver).
#pragma once

namespace corvane::rx::ids {

inline constexpr const char16_t* kRxWindowClass = u"TfrmRxWindow";
inline constexpr const char16_t* kRxWindowCaption = u"Rx Window";
inline constexpr int kRxPanel = 401;

}  // namespace corvane::rx::ids
