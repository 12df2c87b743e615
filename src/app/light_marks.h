// The mark each state shows: beside "Start MRP40" and "Start CW Skimmer" in the menu bar (the
// captions stay), and as the frame of each entry field.
#pragma once

#include "entry/entry_view.h"
#include "rx/decoder_capture.h"
#include "skimmer/skimmer_link.h"
#include "ui/light_mark.h"

namespace corvane::app {

ui::LightMark MarkOf(rx::DecoderLight light);
ui::LightMark MarkOf(skimmer::SkimmerLight light);
// Each state its own pattern as a frame, so that it reads without its colour: solid (disc), dashed
// (cross), dotted (half disc).
ui::LightMark MarkOf(entry::Light light);

}  // namespace corvane::app
