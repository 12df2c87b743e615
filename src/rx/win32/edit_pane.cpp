// The RX pane over a read-only multi-line text view (or edit control), in the text flow's terms.
#include "rx/win32/edit_pane.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/wide.h"
#include "ui/win32/controls.h"
#include "ui/win32/text_view.h"

namespace corvane::win32 {

void EditPane::Attach(HWND edit) {
    edit_ = edit;
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
}

namespace {

constexpr std::u16string_view kBreak = u"\r\n";

}  // namespace

std::size_t EditPane::LineCount() const {
    if (gathered_) return gathered_->firstLine + gathered_->lines;
    if (ControlLength() == 0) return 0;
    const auto rows = static_cast<std::size_t>(SendMessageW(edit_, EM_GETLINECOUNT, 0, 0));
    return rows > 0 ? rows - 1 : 0;
}

std::size_t EditPane::LineStart(std::size_t index) const {
    return static_cast<std::size_t>(SendMessageW(edit_, EM_LINEINDEX, index, 0));
}

std::size_t EditPane::LineLength(std::size_t start) const {
    return static_cast<std::size_t>(SendMessageW(edit_, EM_LINELENGTH, start, 0));
}

std::u16string EditPane::Line(std::size_t index) const {
    if (gathered_ && index >= gathered_->firstLine) {
        const std::u16string_view tail = gathered_->tail;
        std::size_t start = 0;
        for (std::size_t line = gathered_->firstLine; line < index; ++line) start = tail.find(kBreak, start) + kBreak.size();
        return std::u16string(tail.substr(start, tail.find(kBreak, start) - start));
    }
    const std::size_t length = LineLength(LineStart(index));
    if (length == 0) return {};
    // EM_GETLINE takes the buffer's size in its first unit and writes no terminator.
    std::vector<wchar_t> buffer(std::max<std::size_t>(length, 2), L'\0');
    buffer[0] = static_cast<wchar_t>(std::min<std::size_t>(length, 0xFFFF));
    const auto copied = static_cast<std::size_t>(
        SendMessageW(edit_, EM_GETLINE, index, reinterpret_cast<LPARAM>(buffer.data())));
    // A line too long for the one-unit size field is read another way.
    if (copied != length) return Text(LineStart(index), LineStart(index) + length);
    return FromWide(std::wstring_view(buffer.data(), copied));
}

void EditPane::ReplaceSelection(std::size_t start, std::size_t end, std::u16string_view text) {
    SendMessageW(edit_, EM_SETSEL, start, static_cast<LPARAM>(end));
    const std::wstring wide = ToWide(text);
    SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void EditPane::ReplaceLine(std::size_t index, std::u16string_view text) {
    if (locked_ && index + 1 == LineCount()) {
        if (!gathered_) Gather(index);
        Gathered& g = *gathered_;
        g.tail.replace(g.lastStart, g.tail.size() - kBreak.size() - g.lastStart, text);
        return;
    }
    Flush();
    const std::size_t start = LineStart(index);
    ReplaceSelection(start, start + LineLength(start), text);
}

void EditPane::AppendEmptyLine() {
    if (locked_) {
        if (!gathered_) Gather(LineCount());
        Gathered& g = *gathered_;
        g.lastStart = g.tail.size();
        g.tail += kBreak;
        ++g.lines;
        return;
    }
    const std::size_t end = ControlLength();
    ReplaceSelection(end, end, u"\r\n");
}

std::u16string EditPane::WholeText() const {
    if (gathered_) return Text(0, WholeTextLength());
    return ui::win32::WindowText(edit_);
}

std::u16string EditPane::Text(std::size_t start, std::size_t end) const {
    if (!gathered_) return ui::win32::TextViewRange(edit_, start, end);
    const std::size_t from = gathered_->from;
    std::u16string text = start < from ? ui::win32::TextViewRange(edit_, start, std::min(end, from)) : std::u16string();
    if (end > from && start < WholeTextLength()) {
        const std::size_t first = std::max(start, from) - from;
        text.append(std::u16string_view(gathered_->tail).substr(first, end - from - first));
    }
    return text;
}

std::size_t EditPane::WholeTextLength() const {
    return gathered_ ? gathered_->from + gathered_->tail.size() : ControlLength();
}

std::size_t EditPane::ControlLength() const { return static_cast<std::size_t>(GetWindowTextLengthW(edit_)); }

// Nothing reaches the control until the lock ends, so it has nothing to redraw meanwhile.
void EditPane::LockRedraw() { locked_ = true; }

// The flow sets the caret, which gives the control what was gathered, before the lock ends; what is
// left here comes of a chunk that raised, and the lock ends while that unwinds: it must not raise again.
void EditPane::UnlockRedraw() {
    locked_ = false;
    try {
        Flush();
    } catch (...) {
        gathered_.reset();
    }
}

void EditPane::Gather(std::size_t first) {
    Gathered g;
    const std::size_t length = ControlLength();
    g.firstLine = first;
    g.lines = LineCount() - first;
    g.from = first < LineCount() ? LineStart(first) : length;
    g.replaced = length - g.from;
    g.tail = Text(g.from, length);
    gathered_ = std::move(g);
}

// One replacement, whatever the number of lines: the caret that follows puts the control where the
// changes one by one would have.
void EditPane::Flush() {
    if (!gathered_) return;
    const Gathered g = std::move(*gathered_);
    gathered_.reset();
    ReplaceSelection(g.from, g.from + g.replaced, g.tail);
}

void EditPane::SetCaret(std::size_t position) {
    Flush();
    SendMessageW(edit_, EM_SETSEL, position, static_cast<LPARAM>(position));
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

}  // namespace corvane::win32
