// The check window's logic: while a callsign field is typed, the check file's calls that contain it
// and those one character off, and a pick from them into that field.
#include "check/check_window_core.h"

#include <algorithm>
#include <utility>

namespace corvane::check {

namespace {

bool SameCalls(const std::vector<std::string_view>& found, const std::vector<std::u16string>& shown) {
    // Given both ends, std::equal also compares the lengths, so a list that only grew or shrank
    // counts as different.
    return std::equal(found.begin(), found.end(), shown.begin(), shown.end(),
                      [](std::string_view call, const std::u16string& row) {
                          // A char equals its char16_t here because the calls hold only ASCII.
                          return std::equal(call.begin(), call.end(), row.begin(), row.end());
                      });
}

}  // namespace

void CheckWindowCore::SetCheckFile(std::u16string path) {
    if (path == path_) return;
    path_ = std::move(path);
    // Set here because the loader hands back only what a look found, so Loading does not come
    // through Tick.
    file_ = path_.empty() ? CheckFileState::None : CheckFileState::Loading;
    calls_.reset();
    cut_ = false;
    loader_.Watch(path_);
    // With the old index dropped, this empties both lists and shows the new state at once, before
    // the first look is back.
    LookUp();
}

void CheckWindowCore::Tick() {
    std::optional<CheckFileLoad> load = loader_.Tick();
    if (!load) return;
    file_ = load->state;
    // Null for every state but Loaded. No view into the old index is kept between lookups, since
    // the rows shown are copies.
    calls_ = std::move(load->calls);
    cut_ = load->cut;
    LookUp();
}

void CheckWindowCore::FieldChanged(fields::Field field, std::u16string_view text) {
    if (!IsLookedUp(field)) return;
    typedField_ = field;
    typed_.assign(text);
    LookUp();
}

void CheckWindowCore::CheckListPick(CheckList list, std::size_t row) {
    const std::vector<std::u16string>& rows = shown_[static_cast<std::size_t>(list)];
    // Picks reach this through a posted message, so the rows may have changed since the press;
    // there is also no field to fill until a callsign field has changed.
    if (!typedField_ || row >= rows.size()) return;
    // A copy: the setter's change may come back here and show other rows.
    const std::u16string call = rows[row];
    fields_.SetField(*typedField_, call);
    // Looks the call up whether or not the setter reported the change itself; a second lookup of
    // the same text finds the rows and line unchanged and sends the view nothing.
    FieldChanged(*typedField_, call);
    view_.ReturnFocus();
}

void CheckWindowCore::LookUp() {
    const bool loaded = file_ == CheckFileState::Loaded && calls_;
    const CheckLookup found = loaded ? calls_->Lookup(typed_) : CheckLookup{};
    // A partial call such as DL1 with no matches is not unlisted, so the line keeps showing the
    // file's count.
    const bool unlisted = loaded && found.containing.empty() && found.oneOff.empty() && IsCompleteCall(typed_);
    ShowList(CheckList::Containing, found.containing);
    ShowList(CheckList::OneOff, found.oneOff);
    std::u16string status = CheckStatusLine({.file = file_,
                                             .path = path_,
                                             .calls = loaded ? calls_->Size() : 0,
                                             .cut = cut_,
                                             .unlisted = unlisted});
    if (status == shownStatus_) return;
    shownStatus_ = std::move(status);
    view_.ShowStatus(shownStatus_);
}

void CheckWindowCore::ShowList(CheckList list, const std::vector<std::string_view>& calls) {
    std::vector<std::u16string>& shown = shown_[static_cast<std::size_t>(list)];
    if (SameCalls(calls, shown)) return;
    // The copy is updated before the view is told, so a later pick reads the same rows as the
    // window shows.
    shown.assign(calls.size(), {});
    for (std::size_t i = 0; i < calls.size(); ++i) shown[i].assign(calls[i].begin(), calls[i].end());
    view_.ShowCalls(list, shown);
}

}  // namespace corvane::check
