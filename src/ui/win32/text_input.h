// A text view's mouse and keys: the caret and selection they move in the document, the drag that
// scrolls, the copy keys, and what the view's owner hears of the mouse.
#pragma once

#include <windows.h>

#include "ui/text_document.h"
#include "ui/text_view_events.h"
#include "ui/text_view_model.h"
#include "ui/win32/text_scroller.h"

namespace corvane::ui::win32 {

class TextInput {
public:
    // `listener` may be none; see TextViewArgs for what it takes of the Ctrl+clicks.
    TextInput(HWND hwnd, TextDocument& document, const TextViewModel& model, TextScroller& scroller,
              TextViewListener* listener, bool listenerTakesControlClicks)
        : hwnd_(hwnd),
          document_(document),
          model_(model),
          scroller_(scroller),
          listener_(listener),
          listenerTakesControlClicks_(listener && listenerTakesControlClicks) {}

    bool ListenerTakesControlClicks() const { return listenerTakesControlClicks_; }

    void OnLButtonDown(int x, int y, UINT keys);
    void OnLButtonDblClk(int x, int y, UINT keys);
    void OnLButtonUp(int x, int y, UINT keys);
    // The other buttons select nothing; the owner hears of them all the same.
    void OnOtherButtonDown(MouseButton button, int x, int y, UINT keys) {
        Tell(&TextViewListener::TextPressed, button, x, y, keys);
    }
    void OnOtherButtonUp(MouseButton button, int x, int y, UINT keys) {
        Tell(&TextViewListener::TextReleased, button, x, y, keys);
    }
    void OnMouseMove(int x, int y);
    // True for the drag's own timer, which keeps the text moving under a mouse held outside.
    bool OnTimer(UINT_PTR timer);
    void EndDrag();
    bool Dragging() const { return dragging_; }
    void OnKeyDown(UINT key);
    void OnChar(wchar_t c);
    // The selection onto the clipboard, as WM_COPY, Ctrl+C and Ctrl+Insert ask.
    void Copy() const;

private:
    // Whether a press of the left button with these keys is the listener's alone.
    bool ListenersPress(UINT keys) const { return listenerTakesControlClicks_ && (keys & MK_CONTROL); }
    // What the system's activation by the mouse would have done, for a press that is not the listener's.
    void ActivateWindow() const;
    void OnDragTimer();
    void MoveCaret(CaretMove move, bool shift, bool control);
    void Tell(void (TextViewListener::*event)(const TextClick&), MouseButton button, int x, int y, UINT keys) const;

    HWND hwnd_;
    TextDocument& document_;
    const TextViewModel& model_;
    TextScroller& scroller_;
    TextViewListener* listener_;
    bool listenerTakesControlClicks_;
    bool dragging_ = false;
    POINT dragAt_{};
};

}  // namespace corvane::ui::win32
