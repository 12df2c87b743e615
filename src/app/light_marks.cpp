// The mark each state shows beside the menu bar's Start items.
#include "app/light_marks.h"

namespace corvane::app {

using ui::LightMark;

// NotLooked alone yields no mark, so a decoder not yet looked for stays distinct from one looked
// for and not found, which gets the ring.
LightMark MarkOf(rx::DecoderLight light) {
    switch (light) {
        case rx::DecoderLight::NotLooked: return LightMark::None;
        case rx::DecoderLight::NotFound: return LightMark::Ring;
        case rx::DecoderLight::BeingRead: return LightMark::Disc;
        case rx::DecoderLight::NotAnswering: return LightMark::Cross;
    }
    // Reached only by a value outside the cases above; without it the function would end with no
    // return value, which is undefined.
    return LightMark::None;
}

// Each state named here has a visible mark, even Unconnected; None comes only from the fallback.
LightMark MarkOf(skimmer::SkimmerLight light) {
    switch (light) {
        case skimmer::SkimmerLight::Unconnected: return LightMark::Ring;
        case skimmer::SkimmerLight::Connecting: return LightMark::HalfDisc;
        case skimmer::SkimmerLight::Connected: return LightMark::Disc;
        case skimmer::SkimmerLight::Dropped: return LightMark::Cross;
    }
    return LightMark::None;
}

}  // namespace corvane::app
