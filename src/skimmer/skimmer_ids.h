// Command IDs of the skimmer popup menu.
#pragma once

namespace corvane::skimmer::ids {

// 501 to 509 belong to the skimmer.
inline constexpr int kPopupHeard = 501;
inline constexpr int kPopupE1 = 502;  // "NR Heard"
inline constexpr int kPopupWorked = 503;
inline constexpr int kPopupN1 = 504;  // "NR Worked"

}  // namespace corvane::skimmer::ids
