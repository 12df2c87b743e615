// A text view in memory over the real document: what the document told it, and what it would show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text_document.h"

namespace corvane::fakes {

class FakeTextView : public ui::TextDocumentObserver {
public:
    explicit FakeTextView(ui::TextDocument& document) : document_(document) { document_.SetObserver(this); }
    ~FakeTextView() override { document_.SetObserver(nullptr); }
    FakeTextView(const FakeTextView&) = delete;
    FakeTextView& operator=(const FakeTextView&) = delete;

    void DocumentChanged(const ui::DocumentChange& change) noexcept override { told.push_back(change); }
    void CaretHidden() noexcept override { ++caretHides; }

    // The whole text with the caret marked by "^", e.g. "CQ\r^\n".
    std::u16string Shown() const {
        std::u16string text(document_.Rows().Text());
        text.insert(document_.Caret(), u"^");
        return text;
    }
    // Selects the first occurrence of `text`, as a drag over it does.
    void Select(std::u16string_view text) {
        const std::size_t at = document_.Rows().Text().find(text);
        ASSERT_NE(at, std::u16string::npos) << "the view shows no such text";
        document_.Select(at, at + text.size());
    }
    // The rows that changes were told for, the reports with rows only.
    std::vector<ui::TextRows::Change> RowChanges() const {
        std::vector<ui::TextRows::Change> changes;
        for (const auto& change : told) {
            if (change.rows) changes.push_back(*change.rows);
        }
        return changes;
    }

    std::vector<ui::DocumentChange> told;
    int caretHides = 0;

private:
    ui::TextDocument& document_;
};

// Adds a text at the end, its CR LF pairs cutting rows, row by row as the document's writers change
// it, told as one change; the caret after it.
inline void AppendText(ui::TextDocument& document, std::u16string_view text) {
    const ui::TextDocument::HeldChanges once(document);
    for (std::size_t begin = 0;;) {
        const std::size_t at = text.find(ui::TextRows::kBreak, begin);
        const std::size_t end = at == std::u16string_view::npos ? text.size() : at;
        const std::size_t last = document.Rows().RowCount() - 1;
        std::u16string row(document.Rows().Row(last));
        document.ReplaceRow(last, row.append(text.substr(begin, end - begin)));
        if (at == std::u16string_view::npos) break;
        document.AppendRow();
        begin = at + ui::TextRows::kBreak.size();
    }
    document.Select(document.Length(), document.Length());
}

// Gives the document a whole text in place of the one it had, the caret at its start, told as one
// change.
inline void ShowText(ui::TextDocument& document, std::u16string_view text) {
    const ui::TextDocument::HeldChanges once(document);
    document.Clear();
    AppendText(document, text);
    document.Select(0, 0);
}

}  // namespace corvane::fakes
