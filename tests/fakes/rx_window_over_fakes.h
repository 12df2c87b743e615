// The RX window's logic over the real pane's document; only the window's own part (cursor, menu),
// the pane's view and the fields are faked.
#pragma once

#include "fakes/fake_rx_view.h"
#include "fakes/fake_text_view.h"
#include "fakes/recording_field_setter.h"
#include "rx/rx_document.h"
#include "rx/rx_text_flow.h"
#include "rx/rx_window.h"

namespace corvane::fakes {

struct RxWindowOverFakes {
    FakeRxView view;
    rx::RxDocument pane;
    FakeTextView paneView{pane.Text()};
    rx::RxTextFlow flow;
    RecordingFieldSetter fields;
    rx::RxWindowCore core{view, pane, flow, fields};
};

}  // namespace corvane::fakes
