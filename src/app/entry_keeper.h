// Keeps what a crash must not take: the entry in progress in its state file, each save tried in the journal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/save_journal.h"
#include "entry/entry_record.h"
#include "platform/background_job.h"
#include "platform/file_store.h"
#include "platform/shell.h"
#include "platform/utc_clock.h"

namespace corvane::app {

// "Unable to write to <folder>" and what goes without it; shown once, the first time it is met.
std::u16string CannotKeepText(std::u16string_view folder);

class EntryKeeper : public entry::EntryRecord {
public:
    EntryKeeper(platform::FileStore& files, platform::BackgroundJob& background, platform::UtcClock& clock,
                platform::MessageBoxes& boxes)
        : files_(files), background_(background), clock_(clock), boxes_(boxes) {}

    // At start-up, with the settings file's folder: the entry of a run that did not close normally,
    // to be restored. The state is written here and waited for, so a folder that refuses writes is
    // found at start-up rather than in the middle of typing.
    std::optional<entry::EntryTexts> Start(std::u16string folder);
    // A normal close, after the settings were written: the journal's waiting lines are tried once
    // more and the state is marked closed, so the next start is empty.
    void Closed();

    // entry::EntryRecord. A change is written off the listener's thread; only the newest counts.
    void EntryChanged(fields::Field changed, const entry::EntryTexts& texts) override;
    void SaveTried(const entry::EntryTexts& texts, entry::SaveResult result) override;

    // From the logger watch's tick: the one box that says the files were given up, shown once, over
    // the window shown, and never inside a keystroke or a save.
    void TellIfGivenUp();

private:
    void PostState(bool closedNormally, const entry::EntryTexts& texts);
    // Both files are given up, and Corvane works on without them.
    void GiveUp();

    platform::FileStore& files_;
    platform::BackgroundJob& background_;
    platform::UtcClock& clock_;
    platform::MessageBoxes& boxes_;
    std::u16string folder_;
    std::optional<SaveJournal> journal_;
    std::uint64_t sequence_ = 0;
    bool keeping_ = false;  // started, and nothing refused since
    bool givenUp_ = false;  // for good
    bool told_ = false;
};

}  // namespace corvane::app
