// The text a view shows and the selection in it, held once: what writes the text changes it here, and
// the one view that shows it hears which rows changed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/text_rows.h"

namespace corvane::ui {

struct DocumentChange {
    // Rows [first, first + oldRows) became rows [first, first + newRows); none when only the
    // selection moved.
    std::optional<TextRows::Change> rows;
    // Where the selection lay before, so that a view can redraw the rows it left.
    TextSpan selectionBefore;
};

// The view of a document. It is told of a change once the change is whole, and raises nothing: a
// change half told would leave it drawing rows that are gone.
class TextDocumentObserver {
public:
    virtual ~TextDocumentObserver() = default;
    virtual void DocumentChanged(const DocumentChange& change) noexcept = 0;
    // The view's text caret hidden once more, as HideCaret hides it: it shows again once the view
    // next takes the focus.
    virtual void CaretHidden() noexcept {}
};

class TextDocument {
public:
    TextDocument() = default;
    TextDocument(const TextDocument&) = delete;
    TextDocument& operator=(const TextDocument&) = delete;

    const TextRows& Rows() const { return rows_; }
    std::size_t Length() const { return rows_.Length(); }
    // CR LF between rows; positions past the end mean the end.
    std::u16string Text(TextSpan span) const;

    // The selection runs from the anchor to the caret, which may lie before it.
    std::size_t Anchor() const { return anchor_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t SelEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    TextSpan Selection() const { return {SelStart(), SelEnd()}; }
    bool HasSelection() const { return anchor_ != caret_; }
    std::u16string SelectedText() const { return Text(Selection()); }

    // Positions past the end mean the end.
    void Select(std::size_t anchor, std::size_t caret);
    // The text changes a row at a time; the selection keeps its positions, within the text.
    // `text` holds no CR LF pair.
    void ReplaceRow(std::size_t row, std::u16string_view text);
    // A break after the last row, and an empty row after it.
    void AppendRow();
    // No text; the caret at the start.
    void Clear();
    // The view's caret hidden once more, as HideCaret hides a window's.
    void HideCaret();

    // The view that shows the document, until it sets none.
    void SetObserver(TextDocumentObserver* observer) { observer_ = observer; }

    // While one lives, the changes are gathered and told as one when the last one ends, however many
    // rows they touched: a chunk of many lines costs its view one redraw.
    class HeldChanges {
    public:
        explicit HeldChanges(TextDocument& document) : document_(document) { document_.Hold(); }
        ~HeldChanges() { document_.Release(); }
        HeldChanges(const HeldChanges&) = delete;
        HeldChanges& operator=(const HeldChanges&) = delete;

    private:
        TextDocument& document_;
    };

private:
    void Hold();
    // Rows [first, end) changed, numbered as they are now.
    void Touched(std::size_t first, std::size_t end);
    void Release() noexcept;

    TextRows rows_;
    std::size_t anchor_ = 0, caret_ = 0;
    TextDocumentObserver* observer_ = nullptr;
    // Every change is held, if only for itself, and told as the last hold ends: what changed is told
    // against how the document stood when the first one began. Rows only change in place, are added
    // at the end or all go at once, so rows before the first one touched never move.
    int holds_ = 0;
    struct Before {
        TextSpan selection;
        std::size_t rows = 0;
    } before_;
    std::optional<TextSpan> touched_;  // rows, numbered as they are now
    bool cleared_ = false;
};

}  // namespace corvane::ui
