// The mark each state shows beside "Start MRP40" and "Start CW Skimmer" in the menu bar (the
// captions stay).
#pragma once

#include "rx/decoder_capture.h"
#include "skimmer/skimmer_link.h"
#include "ui/light_mark.h"

namespace corvane::app {

ui::LightMark MarkOf(rx::DecoderLight light);
ui::LightMark MarkOf(skimmer::SkimmerLight light);

}  // namespace corvane::app
