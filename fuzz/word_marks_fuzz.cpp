// The marked words of a row: the marks are the row's whole words, left to right and apart, each of
// the kind the word rule gives it and none plain; every word the rule marks has its mark; a click
// finds the mark under it; and a Ctrl+click sends a word to the field of its kind.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "rx/rx_window.h"
#include "rx/word_marks.h"

namespace corvane::fuzz {
namespace {

using entry::WordKind;
using fields::Field;

void CheckMarks(std::u16string_view row) {
    std::vector<rx::WordMark> marks;
    rx::MarksOfRow(row, marks);
    std::size_t next = 0, at = 0;
    for (const rx::WordMark& mark : marks) {
        FUZZ_CHECK(mark.from < mark.to && mark.to <= row.size());
        FUZZ_CHECK(mark.from >= at);
        FUZZ_CHECK(mark.from == 0 || !rx::IsWordCharacter(row[mark.from - 1]));
        FUZZ_CHECK(mark.to == row.size() || !rx::IsWordCharacter(row[mark.to]));
        for (std::size_t i = mark.from; i < mark.to; ++i) FUZZ_CHECK(rx::IsWordCharacter(row[i]));
        FUZZ_CHECK(mark.kind != WordKind::Plain && mark.kind == entry::KindOfWord(row.substr(mark.from, mark.to - mark.from)));
        at = mark.to;
    }
    // Every word the rule marks is one of the marks, and MarkAt finds it from each of its characters.
    for (std::size_t i = 0; i < row.size();) {
        if (!rx::IsWordCharacter(row[i])) {
            FUZZ_CHECK(!rx::MarkAt(row, i));
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < row.size() && rx::IsWordCharacter(row[end])) ++end;
        const std::u16string_view word = row.substr(i, end - i);
        const WordKind kind = entry::KindOfWord(word);
        if (kind != WordKind::Plain) {
            FUZZ_CHECK(next < marks.size() && marks[next].from == i && marks[next].to == end);
            ++next;
        }
        for (std::size_t j = i; j < end; ++j) FUZZ_CHECK(rx::MarkAt(row, j).has_value() == (kind != WordKind::Plain));
        const auto heard = rx::PickOfWord(word, {.control = true});
        const auto worked = rx::PickOfWord(word, {.control = true, .shift = true});
        FUZZ_CHECK(!rx::PickOfWord(word, {.shift = true}));
        FUZZ_CHECK(heard.has_value() == (kind != WordKind::Plain) && worked.has_value() == heard.has_value());
        if (kind == WordKind::Callsign) FUZZ_CHECK(heard->field == Field::CallHRD && worked->field == Field::CallWKD && heard->text == word);
        if (kind == WordKind::Number) {
            FUZZ_CHECK(heard->field == Field::NR1 && worked->field == Field::NR2 && heard->text == worked->text);
            for (const char16_t c : heard->text) FUZZ_CHECK(c >= u'0' && c <= u'9');
        }
        i = end;
    }
    FUZZ_CHECK(next == marks.size());
}

}  // namespace
}  // namespace corvane::fuzz

// The whole input is one row of decoded text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    corvane::fuzz::CheckMarks(corvane::fuzz::TextOf(std::span<const std::uint8_t>(input, size)));
    return 0;
}
