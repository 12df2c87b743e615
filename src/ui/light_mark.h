// The marks a light is drawn with: each state its own shape, so that it reads without its colour.
#pragma once

namespace corvane::ui {

// None: no mark. Ring: off or not there. HalfDisc: under way. Disc: working. Cross: failed or lost.
enum class LightMark { None, Ring, HalfDisc, Disc, Cross };

}  // namespace corvane::ui
