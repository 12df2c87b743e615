// Everyone who follows the entry as it changes: the keeper of what a crash must not take, then the check.
#pragma once

#include "app/entry_keeper.h"
#include "check/check_window_core.h"
#include "entry/entry_record.h"

namespace corvane::app {

class EntryFollowers : public entry::EntryRecord {
public:
    EntryFollowers(EntryKeeper& keeper, check::CheckWindowCore& check) : keeper_(keeper), check_(check) {}

    // The panel tells this after the push, so the lookup never delays a keystroke's way to the logger.
    void EntryChanged(fields::Field changed, const entry::EntryTexts& texts) override {
        keeper_.EntryChanged(changed, texts);
        check_.FieldChanged(changed, texts[static_cast<std::size_t>(changed)]);
    }
    void SaveTried(const entry::EntryTexts& texts, entry::SaveResult result) override {
        keeper_.SaveTried(texts, result);
    }

private:
    EntryKeeper& keeper_;
    check::CheckWindowCore& check_;
};

}  // namespace corvane::app
