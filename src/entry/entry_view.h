// What the QSO entry panel needs of its window: four upper-case fields and the keyboard focus.
#pragma once

#include <string>
#include <string_view>

#include "fields/field_setter.h"
#include "ui/light_mark.h"

namespace corvane::entry {

// Whether the logger holds a field's text: Delivered only once the logger answered the push or a read
// of its control showed the text; NotDelivered when a window or control was not found; InDoubt when
// the logger did not answer (or was not asked, having just left a message unanswered), checked again
// on every tick of the logger watch. NeverPushed shows nothing special.
enum class Light { NeverPushed, Delivered, NotDelivered, InDoubt };

class EntryView {
public:
    virtual ~EntryView() = default;
    // The field's text as the control holds it (upper case).
    virtual std::u16string FieldText(fields::Field field) = 0;
    // Stores the text as the upper-case control does; raises no change event of its own.
    virtual void SetFieldText(fields::Field field, std::u16string_view text) = 0;
    virtual void FocusField(fields::Field field) = 0;
    // The field's frame drawn as `mark`, without a change of size or layout; `light` is what the
    // window answers when asked. Called only when the light changes.
    virtual void ShowFieldLight(fields::Field field, Light light, ui::LightMark mark) = 0;
};

}  // namespace corvane::entry
