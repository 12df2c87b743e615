// The double-click word pick: the word found stays within the text and is made of word characters
// (but for the character the pick started on), and the menu copies it or falls back to the selection.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entry/field_text.h"
#include "fakes/fake_rx_view.h"
#include "fakes_stop_the_run.h"
#include "fields/field_setter.h"
#include "fuzz_input.h"
#include "rx/rx_document.h"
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

// A double-click in the pane, then "Copy to Heard Callsign" from the menu it opens. The pane holds
// what the decoder's text makes of `text`.
void CheckPick(std::u16string_view text, std::size_t start, std::size_t length) {
    fakes::FakeRxView view;
    rx::RxDocument pane;
    rx::RxTextFlow flow;
    RecordingFieldSetter fields;
    rx::RxWindowCore core{view, pane, flow, fields};
    pane.AddRxText(text);
    const std::u16string whole(pane.Text().Rows().Text());
    // The control's selection always lies within its text.
    start %= whole.size() + 1;
    pane.Text().Select(start, start + std::min(length, whole.size() - start));
    const std::u16string selected = pane.Text().SelectedText();
    view.cursor = {320, 240};
    view.menuChoice = rx::ids::kC2;

    fakes::DoubleClickAsTheControlDelivers(core);
    core.PopupMenuCommand(view.TakePosted());

    // The pick done, new text shows at once, and the next release picks nothing.
    const std::size_t menus = view.menusAt.size();
    flow.Collect(u"+");
    flow.CountDownOrShow(pane);
    FUZZ_CHECK(pane.Text().Length() > whole.size());
    core.RxPanelMouseUp({});
    FUZZ_CHECK(view.menusAt.size() == menus);

    if (whole.empty()) {
        FUZZ_CHECK(menus == 0 && fields.set.empty());
        return;
    }
    FUZZ_CHECK(menus == 1);
    FUZZ_CHECK(view.menusAt[0].x == view.cursor.x + kMenuOffset && view.menusAt[0].y == view.cursor.y + kMenuOffset);
    FUZZ_CHECK(fields.set.size() == 1);

    const std::u16string& copied = fields.set[0];
    const std::u16string_view word = entry::Trimmed(rx::WordAt(whole, start));
    if (word.size() < kShortestWord) {
        FUZZ_CHECK(copied == entry::Trimmed(selected));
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
