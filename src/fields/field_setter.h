// The four fields of an entry, as every feature names them, and the one way to fill one.
#pragma once

#include <string_view>

namespace corvane::fields {

// In the Tab order.
enum class Field { CallHRD, NR1, CallWKD, NR2 };

// A text that differs exactly from the field's is a change and is pushed to the logger at once;
// the same text again pushes nothing. The RX window's copies, the skimmer popup and the logger
// watch's read-back all go through here and never reach the logger themselves.
class FieldSetter {
public:
    virtual ~FieldSetter() = default;
    virtual void SetField(Field field, std::u16string_view text) = 0;
};

}  // namespace corvane::fields
