// The double-click word pick: the word found stays within the text and is made of word characters
// (but for the character the pick started on), and the menu copies it or falls back to the selection.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/field_setter.h"
#include "entry/field_text.h"
#include "fakes/fake_rx_view.h"
#include "fakes_stop_the_run.h"
#include "fuzz_input.h"
#include "rx/rx_ids.h"
#include "rx/rx_window.h"

namespace corvane::fuzz {
namespace {

constexpr std::u16string_view kWordCharacters = u"/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kShortestWord = 2;
constexpr int kMenuOffset = 5;

bool IsWord(char16_t c) { return kWordCharacters.find(c) != std::u16string_view::npos; }

// The word around `start`: a maximal run of word characters, or one that begins with the
// character at `start` itself; empty only at the text's end.
void CheckWordAt(std::u16string_view text, std::size_t start) {
    const std::u16string_view word = rx::WordAt(text, start);
    const std::size_t s = std::min(start, text.size());
    if (word.empty()) {
        FUZZ_CHECK(s == text.size() && (s == 0 || !IsWord(text[s - 1])));
        return;
    }
    FUZZ_CHECK(word.data() >= text.data() && word.data() + word.size() <= text.data() + text.size());
    const std::size_t w = static_cast<std::size_t>(word.data() - text.data());
    const std::size_t e = w + word.size();
    FUZZ_CHECK(w <= s && s <= e);
    FUZZ_CHECK(w == 0 || !IsWord(text[w - 1]));
    FUZZ_CHECK(e == text.size() || !IsWord(text[e]));
    FUZZ_CHECK(IsWord(word[0]) || w == s);
    for (const char16_t c : word.substr(1)) FUZZ_CHECK(IsWord(c));
    for (const char16_t c : word) FUZZ_CHECK(rx::IsWordCharacter(c) == IsWord(c));
}

class RecordingFieldSetter : public fields::FieldSetter {
public:
    void SetField(fields::Field field, std::u16string_view text) override {
        FUZZ_CHECK(field == fields::Field::CallHRD);
        set.emplace_back(text);
    }
    std::vector<std::u16string> set;
};

// The pane's lines as the text flow leaves them: no line holds CR or LF.
std::vector<std::u16string> Lines(std::u16string_view text) {
    std::vector<std::u16string> lines(1);
    for (const char16_t c : text) {
        if (c == u'\r' || c == u'\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

// A double-click in the pane, then "Copy to Heard Callsign" from the menu it opens.
void CheckPick(std::u16string_view text, std::size_t start, std::size_t length) {
    fakes::FakeRxView view;
    rx::RxTextFlow flow;
    RecordingFieldSetter fields;
    rx::RxWindowCore core{view, flow, fields};
    if (!text.empty()) view.pane.lines = Lines(text);
    const std::u16string whole = view.pane.WholeText();
    // The control's selection always lies within its text.
    start %= whole.size() + 1;
    view.Select(start, std::min(length, whole.size() - start));
    view.cursor = {320, 240};
    view.menuChoice = rx::ids::kC2;

    core.RxPanelMouseDown();
    core.RxPanelMouseUp();
    core.RxPanelDblClick();
    core.RxPanelMouseDown();
    core.RxPanelMouseUp();
    core.MenuCommand(view.TakePosted());

    FUZZ_CHECK(!core.RxWordPick() && flow.RxHoldOff() == 0);
    if (whole.empty()) {
        FUZZ_CHECK(view.menusAt.empty() && fields.set.empty() && core.RxCopyText().empty());
        return;
    }
    FUZZ_CHECK(view.menusAt.size() == 1);
    FUZZ_CHECK(view.menusAt[0].x == view.cursor.x + kMenuOffset && view.menusAt[0].y == view.cursor.y + kMenuOffset);
    FUZZ_CHECK(fields.set.size() == 1 && fields.set[0] == entry::Trimmed(core.RxCopyText()));

    const std::u16string& copied = core.RxCopyText();
    const std::u16string_view word = entry::Trimmed(rx::WordAt(whole, start));
    if (word.size() < kShortestWord) {
        FUZZ_CHECK(copied == entry::Trimmed(view.SelectedText()));
        return;
    }
    // The picked word itself, within the text, trimmed.
    FUZZ_CHECK(copied == word);
    FUZZ_CHECK(whole.find(copied) != std::u16string::npos);
    FUZZ_CHECK(copied.front() > u' ' && copied.back() > u' ');
    for (const char16_t c : std::u16string_view(copied).substr(1)) FUZZ_CHECK(IsWord(c));
}

}  // namespace
}  // namespace corvane::fuzz

// The first two bytes are where the selection starts, the third how long it is, the rest the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    if (size < 3) return 0;
    const std::size_t start = input[0] | (std::size_t{input[1]} << 8);
    const std::size_t length = input[2];
    const std::u16string text = TextOf(std::span<const std::uint8_t>(input + 3, size - 3));
    CheckWordAt(text, start);
    CheckWordAt(text, start % (text.size() + 1));
    CheckPick(text, start, length);
    return 0;
}
