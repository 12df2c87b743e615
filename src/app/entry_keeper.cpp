// Keeps what a crash must not take: the entry in progress in its state file, each save tried in the journal.
#include "app/entry_keeper.h"

#include <algorithm>

#include "app/entry_state_file.h"

namespace corvane::app {

std::u16string CannotKeepText(std::u16string_view folder) {
    return u"Unable to write to " + std::u16string(folder) +
           u": Corvane works on, but the entry in progress will not come back after a crash and the saves "
           u"are not written to corvane-journal.csv.";
}

std::optional<entry::EntryTexts> EntryKeeper::Start(std::u16string folder) {
    folder_ = std::move(folder);
    journal_.emplace(files_, folder_ + std::u16string(kJournalName));
    const std::optional<EntryState> last = ReadEntryState(files_, folder_);
    sequence_ = last ? last->sequence : 0;
    std::optional<entry::EntryTexts> restore;
    if (last && !last->closedNormally &&
        std::any_of(last->texts.begin(), last->texts.end(), [](const auto& text) { return !text.empty(); })) {
        restore = last->texts;
    }
    keeping_ = true;
    // Until the first change the restored entry stays what a crash would bring back.
    PostState(false, restore.value_or(entry::EntryTexts{}));
    background_.Finish();
    if (background_.LastResult() == platform::FileResult::Refused) GiveUp();
    return restore;
}

void EntryKeeper::Closed() {
    if (!keeping_) return;
    journal_->AppendWaiting();
    PostState(true, {});
    background_.Finish();
}

void EntryKeeper::EntryChanged(fields::Field, const entry::EntryTexts& texts) {
    if (!keeping_) return;
    if (background_.LastResult() == platform::FileResult::Refused) return GiveUp();
    PostState(false, texts);
}

void EntryKeeper::SaveTried(const entry::EntryTexts& texts, entry::SaveResult result) {
    if (!keeping_) return;
    // A locked journal keeps the line for the next save; only a refusal is told.
    if (journal_->Append(JournalLine(clock_.Now(), texts, result)) == platform::FileResult::Refused) return GiveUp();
    // The logger holds this entry now: a crash before the clears are kept must not bring it back.
    if (result == entry::SaveResult::Saved) PostState(false, {});
}

void EntryKeeper::PostState(bool closedNormally, const entry::EntryTexts& texts) {
    // Numbered when written, not when posted: a state dropped for a newer one must not make two
    // writes in a row go over the same file, or a power loss in the second would leave neither whole.
    // Only the job's one thread touches the number once the first job is posted.
    background_.Post([&files = files_, folder = folder_, &sequence = sequence_, closedNormally, texts] {
        return WriteEntryState(files, folder, EntryState{++sequence, closedNormally, texts});
    });
}

void EntryKeeper::GiveUp() {
    keeping_ = false;
    givenUp_ = true;
}

void EntryKeeper::TellIfGivenUp() {
    if (!givenUp_ || told_) return;
    // Told before the box: the ticks run on while it is open.
    told_ = true;
    boxes_.Show(CannotKeepText(folder_), platform::kWarningCaption, platform::BoxIcon::Warning);
}

}  // namespace corvane::app
