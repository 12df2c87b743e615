// The RX pane over a read-only multi-line text view (or edit control), in the text flow's terms.
#include "rx/win32/edit_pane.h"

#include <string>
#include <vector>

#include "platform/win32/wide.h"
#include "ui/win32/controls.h"
#include "ui/win32/text_view.h"

namespace corvane::win32 {

void EditPane::Attach(HWND edit) {
    edit_ = edit;
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
}

std::size_t EditPane::LineCount() const {
    if (WholeTextLength() == 0) return 0;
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
    const std::size_t start = LineStart(index);
    ReplaceSelection(start, start + LineLength(start), text);
}

void EditPane::AppendEmptyLine() {
    const std::size_t end = WholeTextLength();
    ReplaceSelection(end, end, u"\r\n");
}

std::u16string EditPane::WholeText() const { return ui::win32::WindowText(edit_); }

std::u16string EditPane::Text(std::size_t start, std::size_t end) const {
    return ui::win32::TextViewRange(edit_, start, end);
}

std::size_t EditPane::WholeTextLength() const { return static_cast<std::size_t>(GetWindowTextLengthW(edit_)); }

void EditPane::SetCaret(std::size_t position) {
    SendMessageW(edit_, EM_SETSEL, position, static_cast<LPARAM>(position));
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

}  // namespace corvane::win32
