// The check window's class, caption and control ids (also used by the tests under Wine).
#pragma once

namespace corvane::check::ids {

inline constexpr const char16_t* kCheckWindowClass = u"TfrmCheckWindow";
inline constexpr const char16_t* kCheckWindowCaption = u"Check";
// The main menu bar's item that shows and hides the window.
inline constexpr const char16_t* kMenuCheckCaption = u"Check";

inline constexpr int kLblContaining = 601;
inline constexpr int kLbContaining = 602;
inline constexpr int kLblOneOff = 603;
inline constexpr int kLbOneOff = 604;
inline constexpr int kLblStatus = 605;

}  // namespace corvane::check::ids
