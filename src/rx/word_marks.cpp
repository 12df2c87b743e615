// The words of the RX pane that are drawn marked (callsigns and contest numbers), and what a
// Ctrl+click on one of them puts into which field.
#include "rx/word_marks.h"

#include "entry/copy_table.h"
#include "rx/rx_copies.h"
#include "rx/rx_ids.h"
#include "rx/rx_document.h"

namespace corvane::rx {

namespace {

using entry::WordKind;

// Calls `marked` with each marked word of the row, left to right, until it returns false.
template <typename Marked>
void ForEachMark(std::u16string_view row, Marked marked) {
    std::size_t at = 0;
    while (at < row.size()) {
        if (!IsWordCharacter(row[at])) {
            ++at;
            continue;
        }
        const std::size_t from = at;
        while (at < row.size() && IsWordCharacter(row[at])) ++at;
        const WordKind kind = entry::KindOfWord(row.substr(from, at - from));
        if (kind != WordKind::Plain && !marked(WordMark{from, at, kind})) return;
    }
}

// The copy of the pane's menu that each click makes.
struct MarkCopy {
    WordKind kind;
    bool shift;
    int command;
};

constexpr MarkCopy kMarkCopies[] = {
    {WordKind::Callsign, false, ids::kC2},
    {WordKind::Number, false, ids::kC3},
    {WordKind::Callsign, true, ids::kC4},
    {WordKind::Number, true, ids::kCopytoWorkedCallsign1},
};

// Keeps what the copy would set, instead of setting it.
class PickRecorder : public fields::FieldSetter {
public:
    void SetField(fields::Field field, std::u16string_view text) override { pick = FieldPick{field, std::u16string(text)}; }
    std::optional<FieldPick> pick;
};

}  // namespace

void MarksOfRow(std::u16string_view row, std::vector<WordMark>& marks) {
    marks.clear();
    ForEachMark(row, [&](const WordMark& mark) {
        marks.push_back(mark);
        return true;
    });
}

std::optional<WordMark> MarkAt(std::u16string_view row, std::size_t position) {
    std::optional<WordMark> found;
    ForEachMark(row, [&](const WordMark& mark) {
        if (position < mark.from) return false;
        if (position < mark.to) found = mark;
        return !found;
    });
    return found;
}

std::optional<FieldPick> PickOfWord(std::u16string_view word, ClickKeys keys) {
    if (!keys.control) return std::nullopt;
    const WordKind kind = entry::KindOfWord(word);
    for (const MarkCopy& copy : kMarkCopies) {
        if (copy.kind != kind || copy.shift != keys.shift) continue;
        PickRecorder recorder;
        entry::RunCopy(kRxCopies, copy.command, word, recorder);
        return recorder.pick;
    }
    return std::nullopt;
}

}  // namespace corvane::rx
