// Everyone who follows the entry as it changes: the keeper of what a crash must not take, then the check.
#include "app/entry_followers.h"

#include <utility>

namespace corvane::app {

void EntryFollowers::EntryChanged(fields::Field changed, const entry::EntryTexts& texts) {
    keeper_.EntryChanged(changed, texts);
    if (!check::IsLookedUp(changed)) return;
    const bool posted = waiting_.has_value();
    waiting_ = Change{changed, texts[static_cast<std::size_t>(changed)]};
    // One message for all the changes a message makes; one that cannot be posted is not waited for.
    if (!posted && !host_.PostCheckLookUp()) LookUpWaiting();
}

void EntryFollowers::LookUpWaiting() {
    if (!waiting_) return;
    const Change change = *std::exchange(waiting_, std::nullopt);
    check_.FieldChanged(change.field, change.text);
}

}  // namespace corvane::app
