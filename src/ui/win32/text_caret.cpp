// A text view's focus and its system caret.
#include "ui/win32/text_caret.h"

#include <algorithm>

#include "ui/layout.h"

namespace corvane::ui::win32 {

void TextCaret::SetDpi(int dpi) {
    UINT width = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
    width_ = std::max(Scale(static_cast<int>(std::clamp<UINT>(width, 1, 64)), dpi), 1);
}

void TextCaret::TakeFocus(int lineHeight) {
    if (focused_) DestroyCaret();
    focused_ = true;
    CreateCaret(hwnd_, nullptr, width_, lineHeight);
}

void TextCaret::LoseFocus() {
    focused_ = false;
    DestroyCaret();
}

void TextCaret::MoveTo(long long x, long long y) const {
    if (!focused_) return;
    SetCaretPos(static_cast<int>(std::clamp<long long>(x, -30000, 30000)),
                static_cast<int>(std::clamp<long long>(y, -30000, 30000)));
}

void TextCaret::Hide() const {
    if (focused_) ::HideCaret(hwnd_);
}

}  // namespace corvane::ui::win32
