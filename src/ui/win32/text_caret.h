// A text view's focus and its system caret, which exists only while the view has the focus.
#pragma once

#include <windows.h>

namespace corvane::ui::win32 {

class TextCaret {
public:
    explicit TextCaret(HWND hwnd) : hwnd_(hwnd) {}

    bool Focused() const { return focused_; }
    // The system's caret width, taken as pixels at 96 DPI and scaled to the window's; a caret made
    // afterwards has it.
    void SetDpi(int dpi);
    // The caret's width, which the text leaves room for at its end.
    int Width() const { return width_; }
    // A caret of the row's height, made again after a change of font; shown once it is placed.
    void TakeFocus(int lineHeight);
    void Show() const { ShowCaret(hwnd_); }
    void LoseFocus();
    // In client pixels; far outside the window when its row is scrolled away: shown, yet not seen.
    void MoveTo(long long x, long long y) const;
    // Hidden once more, as HideCaret hides it; a view without the focus owns no caret to hide.
    void Hide() const;

private:
    HWND hwnd_;
    bool focused_ = false;
    int width_ = 1;
};

}  // namespace corvane::ui::win32
