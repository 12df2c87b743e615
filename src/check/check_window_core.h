// The check window's logic: while a callsign field is typed, the check file's calls that contain it
// and those one character off, and a pick from them into that field.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/call_index.h"
#include "check/check_loader.h"
#include "check/check_status.h"
#include "check/check_window_events.h"
#include "check/check_window_view.h"
#include "fields/field_setter.h"

namespace corvane::check {

// Only the two callsign fields are looked up.
constexpr bool IsLookedUp(fields::Field field) {
    return field == fields::Field::CallHRD || field == fields::Field::CallWKD;
}

class CheckWindowCore : public CheckWindowEvents {
public:
    CheckWindowCore(CheckWindowView& view, fields::FieldSetter& fields, CheckLoader& loader)
        : view_(view), fields_(fields), loader_(loader) {}

    // The "CheckFile" setting; empty is none: then nothing is read and nothing shown, for contests
    // whose rules forbid such help. The same path again changes nothing.
    void SetCheckFile(std::u16string path);
    // From the logger watch's 500 ms tick: takes what the loader found, and looks the typed call up
    // again in a file read anew.
    void Tick();
    // After each change of a field, once its text has been pushed to the logger, so that the lookup
    // never delays the push. Only the two callsign fields are looked up; the lists stay with the
    // callsign field typed last while a number is typed. Costs the lookup and no file access.
    void FieldChanged(fields::Field field, std::u16string_view text);

    // CheckWindowEvents: the call of that row into the callsign field typed last, through the
    // setter as every other pick; a row not shown does nothing.
    void CheckListPick(CheckList list, std::size_t row) override;

private:
    void LookUp();
    void ShowList(CheckList list, const std::vector<std::string_view>& calls);

    CheckWindowView& view_;
    fields::FieldSetter& fields_;
    CheckLoader& loader_;
    std::u16string path_;
    CheckFileState file_ = CheckFileState::None;
    std::shared_ptr<const CallIndex> calls_;
    bool cut_ = false;
    std::optional<fields::Field> typedField_;
    std::u16string typed_;
    // What the window shows now, so that only a change reaches it.
    std::array<std::vector<std::u16string>, 2> shown_;
    std::u16string shownStatus_;
};

}  // namespace corvane::check
