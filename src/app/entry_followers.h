// Everyone who follows the entry as it changes: the keeper of what a crash must not take, then the check.
#pragma once

#include <optional>
#include <string>

#include "app/check_window_host.h"
#include "app/entry_keeper.h"
#include "check/check_window_core.h"
#include "entry/entry_record.h"

namespace corvane::app {

class EntryFollowers : public entry::EntryRecord {
public:
    EntryFollowers(EntryKeeper& keeper, check::CheckWindowCore& check, CheckWindowHost& host)
        : keeper_(keeper), check_(check), host_(host) {}

    // After the push. The keeper writes off the listener's thread at once; the check's lookup waits
    // for the message that made the change to be handled, so that a keystroke's own message ends
    // with its push to the logger, and the lookup and the lists filled follow it.
    void EntryChanged(fields::Field changed, const entry::EntryTexts& texts) override;
    void SaveTried(const entry::EntryTexts& texts, entry::SaveResult result) override {
        keeper_.SaveTried(texts, result);
    }

    // The message posted for the lookup: the callsign changed last is looked up. The lists show only
    // that one, so changes that came before it in the same message need no lookup of their own.
    void LookUpWaiting();

private:
    struct Change {
        fields::Field field;
        std::u16string text;
    };

    EntryKeeper& keeper_;
    check::CheckWindowCore& check_;
    CheckWindowHost& host_;
    std::optional<Change> waiting_;
};

}  // namespace corvane::app
