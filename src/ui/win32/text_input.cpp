// A text view's mouse and keys.
#include "ui/win32/text_input.h"

#include <algorithm>

namespace corvane::ui::win32 {

namespace {

constexpr UINT_PTR kDragTimer = 1;  // scrolls while a drag holds the mouse outside the window
constexpr UINT kDragInterval = 100;

}  // namespace

void TextInput::Tell(void (TextViewListener::*event)(const TextClick&), MouseButton button, int x, int y,
                     UINT keys) const {
    if (!listener_) return;
    (listener_->*event)({button, scroller_.PositionNear(x, y),
                         model_.CharacterAt(scroller_.TopRow(), y, scroller_.ContentX(x)), (keys & MK_SHIFT) != 0,
                         (keys & MK_CONTROL) != 0});
}

void TextInput::OnLButtonDown(int x, int y, UINT keys) {
    if (ListenersPress(keys)) {
        // The release comes here wherever the mouse has gone by then, as a plain click's does.
        SetCapture(hwnd_);
        Tell(&TextViewListener::TextPressed, MouseButton::Left, x, y, keys);
        return;
    }
    ActivateWindow();
    SetFocus(hwnd_);
    const std::size_t at = scroller_.PositionNear(x, y);
    document_.Select(keys & MK_SHIFT ? document_.Anchor() : at, at);
    scroller_.Reveal(document_.Caret());
    dragging_ = true;
    dragAt_ = POINT{x, y};
    SetCapture(hwnd_);
    Tell(&TextViewListener::TextPressed, MouseButton::Left, x, y, keys);
}

void TextInput::OnLButtonDblClk(int x, int y, UINT keys) {
    if (ListenersPress(keys)) {
        SetCapture(hwnd_);
        Tell(&TextViewListener::TextDoubleClicked, MouseButton::Left, x, y, keys);
        Tell(&TextViewListener::TextPressed, MouseButton::Left, x, y, keys);
        return;
    }
    ActivateWindow();
    SetFocus(hwnd_);
    const std::size_t row = model_.RowAt(scroller_.TopRow(), y);
    const TextSpan word = model_.DoubleClickSpan(row, scroller_.ContentX(x));
    document_.Select(word.from, word.to);
    // An empty row has no word to bring into view.
    if (!document_.Rows().Row(row).empty()) scroller_.Reveal(document_.Caret());
    // As an edit does: the release comes here wherever the mouse has gone by then.
    SetCapture(hwnd_);
    Tell(&TextViewListener::TextDoubleClicked, MouseButton::Left, x, y, keys);
    Tell(&TextViewListener::TextPressed, MouseButton::Left, x, y, keys);
}

// The view left the activation to this press (TextView's WM_MOUSEACTIVATE): its window comes to the
// front and takes the keys, as a click makes it. A program that has just had the user's input may.
void TextInput::ActivateWindow() const {
    if (!listenerTakesControlClicks_) return;
    HWND root = GetAncestor(hwnd_, GA_ROOT);
    if (root && GetForegroundWindow() != root) SetForegroundWindow(root);
}

void TextInput::OnLButtonUp(int x, int y, UINT keys) {
    EndDrag();
    if (GetCapture() == hwnd_) ReleaseCapture();
    Tell(&TextViewListener::TextReleased, MouseButton::Left, x, y, keys);
}

void TextInput::OnMouseMove(int x, int y) {
    if (!dragging_) return;
    dragAt_ = POINT{x, y};
    document_.Select(document_.Anchor(), scroller_.PositionNear(x, y));
    scroller_.Reveal(document_.Caret());
    const RECT client = scroller_.Client();
    if (PtInRect(&client, dragAt_)) KillTimer(hwnd_, kDragTimer);
    else SetTimer(hwnd_, kDragTimer, kDragInterval, nullptr);
}

bool TextInput::OnTimer(UINT_PTR timer) {
    if (timer != kDragTimer) return false;
    OnDragTimer();
    return true;
}

// The mouse held still outside the window keeps the text moving under it.
void TextInput::OnDragTimer() {
    const RECT client = scroller_.Client();
    const int rows = dragAt_.y < 0 ? -1 : dragAt_.y >= client.bottom ? 1 : 0;
    const int characters = dragAt_.x < 0 ? -1 : dragAt_.x >= client.right ? 1 : 0;
    scroller_.ScrollBy(rows, characters);
    document_.Select(document_.Anchor(), scroller_.PositionNear(dragAt_.x, dragAt_.y));
}

void TextInput::EndDrag() {
    KillTimer(hwnd_, kDragTimer);
    if (!dragging_) return;
    dragging_ = false;
    if (GetCapture() == hwnd_) ReleaseCapture();
}

void TextInput::OnKeyDown(UINT key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_INSERT:
        if (control) Copy();
        return;
    case VK_PRIOR:
    case VK_NEXT: {
        // The page keys scroll the window by its rows as well.
        const long long rows = scroller_.VisibleRows();
        scroller_.ScrollBy(key == VK_PRIOR ? -rows : rows, 0);
        MoveCaret(key == VK_PRIOR ? CaretMove::PageUp : CaretMove::PageDown, shift, control);
        return;
    }
    case VK_LEFT: MoveCaret(CaretMove::Left, shift, control); return;
    case VK_RIGHT: MoveCaret(CaretMove::Right, shift, control); return;
    case VK_UP: MoveCaret(CaretMove::Up, shift, control); return;
    case VK_DOWN: MoveCaret(CaretMove::Down, shift, control); return;
    case VK_HOME: MoveCaret(CaretMove::Home, shift, control); return;
    case VK_END: MoveCaret(CaretMove::End, shift, control); return;
    default: return;
    }
}

// Shift keeps the anchor, so that the selection grows or shrinks with the caret.
void TextInput::MoveCaret(CaretMove move, bool shift, bool control) {
    const std::size_t target = model_.MoveTarget(move, control, scroller_.VisibleRows());
    document_.Select(shift ? document_.Anchor() : target, target);
    scroller_.Reveal(document_.Caret());
}

void TextInput::OnChar(wchar_t c) {
    constexpr wchar_t kCtrlA = 1, kCtrlC = 3;
    if (c == kCtrlA) document_.Select(0, document_.Length());
    else if (c == kCtrlC) Copy();
}

void TextInput::Copy() const {
    if (!document_.HasSelection() || !OpenClipboard(hwnd_)) return;
    EmptyClipboard();
    const TextSpan selection = document_.Selection();
    const std::u16string_view text = document_.Rows().Text().substr(selection.from, selection.to - selection.from);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t))) {
        auto* data = static_cast<char16_t*>(GlobalLock(memory));
        *std::copy(text.begin(), text.end(), data) = u'\0';
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace corvane::ui::win32
