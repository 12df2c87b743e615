// The state marks of "Start MRP40" and "Start CW Skimmer" in the menu bar; the captions stay.
#include "app/menu_lights.h"

namespace corvane::app {

using ui::LightMark;

LightMark MarkOf(rx::DecoderLight light) {
    switch (light) {
        case rx::DecoderLight::NotLooked: return LightMark::None;
        case rx::DecoderLight::NotFound: return LightMark::Ring;
        case rx::DecoderLight::BeingRead: return LightMark::Disc;
        case rx::DecoderLight::NotAnswering: return LightMark::Cross;
    }
    return LightMark::None;
}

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
