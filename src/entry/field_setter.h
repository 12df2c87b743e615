// The one way other features fill a field of the entry panel.
#pragma once

#include <string_view>

#include "entry/entry_view.h"

namespace corvane::entry {

// A text that differs exactly from the field's is a change and is pushed to the logger at once;
// the same text again pushes nothing. The RX window's copies, the skimmer popup and the read-back
// all go through here and never reach the logger themselves.
class FieldSetter {
public:
    virtual ~FieldSetter() = default;
    virtual void SetField(Field field, std::u16string_view text) = 0;
};

}  // namespace corvane::entry
