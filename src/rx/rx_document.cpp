// The RX pane's text, held once: the decoded lines, AddRxText's line assembly and the word pick.
#include "rx/rx_document.h"

#include <algorithm>

#include "text/ascii.h"

namespace corvane::rx {

namespace {

constexpr char16_t kBackspace = 8, kLineFeed = 10, kCarriageReturn = 13, kSpace = 32;
// A space wraps the line once it holds more than this; a run without a space is never broken.
constexpr std::size_t kWrapAfter = 60;

std::size_t EndOfShownRun(std::u16string_view chunk, std::size_t from) {
    const auto control = std::find_if(chunk.begin() + static_cast<std::ptrdiff_t>(from), chunk.end(),
                                      [](char16_t c) { return c < kSpace; });
    return static_cast<std::size_t>(control - chunk.begin());
}

}  // namespace

// The pane's last line, edited here and written into the pane only when it ends and once at the end
// of the chunk, so a chunk costs what it holds, not what the pane holds.
class RxDocument::LineUnderAssembly {
public:
    // An empty pane gets its first line.
    explicit LineUnderAssembly(RxDocument& pane) : pane_(pane), count_(pane.LineCount()), newPane_(count_ == 0) {
        if (newPane_) {
            pane_.AppendEmptyLine();
            count_ = 1;
        } else {
            text_ = pane_.Line(count_ - 1);
        }
    }
    bool NewPane() const { return newPane_; }

    void Add(std::u16string_view shown);
    void Backspace() {
        if (!text_.empty()) text_.pop_back();
    }
    void End() {
        pane_.ReplaceLine(count_ - 1, text_);
        pane_.AppendEmptyLine();
        ++count_;
        text_.clear();
    }
    void WriteBack() { pane_.ReplaceLine(count_ - 1, text_); }

private:
    RxDocument& pane_;
    std::size_t count_;
    bool newPane_;
    std::u16string text_;
};

// Characters from the space up, taken in blocks: spaces are kept while the line is short enough,
// and past that the first one wraps it and is dropped.
void RxDocument::LineUnderAssembly::Add(std::u16string_view shown) {
    for (;;) {
        const std::size_t room = text_.size() > kWrapAfter ? 0 : kWrapAfter + 1 - text_.size();
        const std::size_t wrap = shown.find(kSpace, room);
        text_.append(shown.substr(0, wrap));
        if (wrap == std::u16string_view::npos) return;
        End();
        shown.remove_prefix(wrap + 1);
    }
}

bool IsWordCharacter(char16_t c) {
    return c == u'/' || ascii::IsDigit(c) || ascii::IsLetter(c);
}

std::u16string_view WordAt(std::u16string_view text, std::size_t start) {
    std::size_t w = std::min(start, text.size());
    while (w > 0 && IsWordCharacter(text[w - 1])) --w;
    if (w == text.size()) return {};
    std::size_t e = w + 1;
    while (e < text.size() && IsWordCharacter(text[e])) ++e;
    return text.substr(w, e - w);
}

std::size_t RxDocument::LineCount() const {
    // The row after the last break is the view's, not a line.
    return text_.Length() == 0 ? 0 : text_.Rows().RowCount() - 1;
}

void RxDocument::ReplaceLine(std::size_t index, std::u16string_view text) { text_.ReplaceRow(index, text); }

// The empty row below the last line becomes the new last line, and a new empty row follows it.
void RxDocument::AppendEmptyLine() { text_.AppendRow(); }

void RxDocument::AddRxText(std::u16string_view chunk) {
    if (chunk.empty()) return;
    const ui::TextDocument::HeldChanges oneRedraw(text_);
    LineUnderAssembly line(*this);
    if (line.NewPane()) rxAfterBreak_ = false;

    for (std::size_t at = 0; at < chunk.size();) {
        if (chunk[at] >= kSpace) {
            const std::size_t end = EndOfShownRun(chunk, at);
            line.Add(chunk.substr(at, end - at));
            rxAfterBreak_ = false;
            at = end;
            continue;
        }
        const char16_t c = chunk[at++];
        if (c == kCarriageReturn || c == kLineFeed) {
            if (!rxAfterBreak_) line.End();
            rxAfterBreak_ = true;
            continue;
        }
        if (c == kBackspace) line.Backspace();
        // Any other control character, a dropped one too, separates two line-break characters.
        rxAfterBreak_ = false;
    }
    line.WriteBack();

    // Between the CR and LF that follow the last line: the caret at that line's end, in view.
    const std::size_t caret = text_.Length() - 1;
    text_.Select(caret, caret);
}

}  // namespace corvane::rx
