// The words of the RX pane that are drawn marked (callsigns and contest numbers), and what a
// Ctrl+click on one of them puts into which field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/word_kind.h"
#include "fields/field_setter.h"

namespace corvane::rx {

// Characters [from, to) of a row: a whole word (a maximal run of IsWordCharacter) whose kind, by
// entry::KindOfWord, is Callsign or Number. Plain words carry no mark.
struct WordMark {
    std::size_t from = 0, to = 0;
    entry::WordKind kind = entry::WordKind::Plain;
    bool operator==(const WordMark&) const = default;
};

// The row's marks, left to right, in place of what `marks` held. One pass over the row; nothing is
// allocated once `marks` has held as many, so a painter keeps one vector for all its rows.
void MarksOfRow(std::u16string_view row, std::vector<WordMark>& marks);
// The mark of the word that holds `position` of the row, if that word is marked.
std::optional<WordMark> MarkAt(std::u16string_view row, std::size_t position);

struct ClickKeys {
    bool control = false;
    bool shift = false;
};

struct FieldPick {
    fields::Field field;
    std::u16string text;
    bool operator==(const FieldPick&) const = default;
};

// What a click with these keys on `word` puts into a field, to be set through FieldSetter::SetField:
//
// | Keys             | Callsign                 | Number                                 | Plain |
// |------------------|--------------------------|----------------------------------------|-------|
// | Ctrl             | heard callsign, as it is | heard number, cut figures turned to digits | none |
// | Ctrl+Shift       | worked callsign          | worked number, the same                | none  |
// | no Ctrl          | none                     | none                                   | none  |
//
// The text is what the pane menu's matching copy sets (the same row of the copy table), so 5NN
// becomes 522 as "Copy to Number Heard" makes it.
std::optional<FieldPick> PickOfWord(std::u16string_view word, ClickKeys keys);

}  // namespace corvane::rx
