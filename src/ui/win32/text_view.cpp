// A read-only multi-line window over a TextDocument: the window procedure routes each message to the
// part whose job it is, and the document's changes to what they make the window redraw.
#include "ui/win32/text_view.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>

#include "platform/win32/exception_boundary.h"
#include "ui/text_view_model.h"
#include "ui/win32/form.h"
#include "ui/win32/text_caret.h"
#include "ui/win32/text_input.h"
#include "ui/win32/text_measure.h"
#include "ui/win32/text_painter.h"
#include "ui/win32/text_scroller.h"

namespace corvane::ui::win32 {

namespace {

// Saturates where a plain cast would wrap: 40000 becomes 32767 instead of a negative coordinate,
// while -5 still reads as -5 when the word is taken as a short.
WORD LowWord(long long value) {
    return static_cast<WORD>(static_cast<short>(std::clamp<long long>(value, SHRT_MIN, SHRT_MAX)));
}

class TextView : TextDocumentObserver {
public:
    TextView(HWND hwnd, const TextViewArgs& args)
        : hwnd_(hwnd),
          document_(args.document),
          model_(document_, measure_),
          caret_(hwnd),
          scroller_(hwnd, document_, model_, measure_, caret_),
          painter_(hwnd, document_, measure_, scroller_, args.marks),
          input_(hwnd, document_, model_, scroller_, args.listener, args.listenerTakesControlClicks) {
        document_.SetObserver(this);
    }
    ~TextView() override { document_.SetObserver(nullptr); }
    TextView(const TextView&) = delete;
    TextView& operator=(const TextView&) = delete;

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void DocumentChanged(const DocumentChange& change) noexcept override;
    void CaretHidden() noexcept override { caret_.Hide(); }

    // What other programs read the view with.
    LRESULT OnGetText(std::size_t size, wchar_t* buffer) const;
    LRESULT OnGetSel(DWORD* start, DWORD* end) const;
    void OnSetSel(UINT start, UINT end);
    LRESULT OnPosFromChar(std::size_t position) const;

    void OnCreate();
    void OnSetFont(HFONT font, bool redraw);
    LRESULT OnMouseActivate(UINT hitTest, UINT mouseMessage, WPARAM wParam, LPARAM lParam);
    void OnSetFocus();
    void OnKillFocus();
    LRESULT OnButtonUp(MouseButton button, UINT message, WPARAM wParam, LPARAM lParam);
    bool SelectionShows() const { return caret_.Focused() || (GetWindowLongW(hwnd_, GWL_STYLE) & ES_NOHIDESEL); }
    void InvalidateSelection(TextSpan selection) const;

    HWND hwnd_;
    TextDocument& document_;
    TextMeasure measure_;
    TextViewModel model_;  // where the document's text goes in the rows' pixels
    TextCaret caret_;
    TextScroller scroller_;
    TextPainter painter_;
    TextInput input_;
    HFONT font_ = nullptr;
};

LRESULT TextView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    const auto keys = static_cast<UINT>(wParam);
    switch (message) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_SETTEXT: return FALSE;
    case WM_GETTEXT: return OnGetText(wParam, reinterpret_cast<wchar_t*>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(document_.Length());
    case EM_GETSEL: return OnGetSel(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
    case EM_SETSEL: OnSetSel(static_cast<UINT>(wParam), static_cast<UINT>(lParam)); return 0;
    case EM_POSFROMCHAR: return OnPosFromChar(wParam);
    case WM_SETFONT: OnSetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_COPY: input_.Copy(); return 0;
    case WM_PAINT: painter_.Paint(font_, SelectionShows()); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_SIZE: scroller_.OnSize(); return 0;
    case WM_ENABLE: InvalidateRect(hwnd_, nullptr, FALSE); return 0;
    case WM_VSCROLL: scroller_.OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: scroller_.OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: scroller_.OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_MOUSEACTIVATE: return OnMouseActivate(LOWORD(lParam), HIWORD(lParam), wParam, lParam);
    case WM_LBUTTONDOWN: input_.OnLButtonDown(x, y, keys); return 0;
    case WM_LBUTTONDBLCLK: input_.OnLButtonDblClk(x, y, keys); return 0;
    case WM_LBUTTONUP: input_.OnLButtonUp(x, y, keys); return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: input_.OnOtherButtonDown(MouseButton::Right, x, y, keys); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: input_.OnOtherButtonDown(MouseButton::Middle, x, y, keys); break;
    case WM_RBUTTONUP: return OnButtonUp(MouseButton::Right, message, wParam, lParam);
    case WM_MBUTTONUP: return OnButtonUp(MouseButton::Middle, message, wParam, lParam);
    case WM_MOUSEMOVE: input_.OnMouseMove(x, y); return 0;
    case WM_CAPTURECHANGED: if (input_.Dragging()) input_.EndDrag(); return 0;
    case WM_TIMER:
        if (!input_.OnTimer(wParam)) break;
        return 0;
    case WM_KEYDOWN: input_.OnKeyDown(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: input_.OnChar(static_cast<wchar_t>(wParam)); return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    default: break;
    }
    // Among the rest, WM_RBUTTONUP becomes WM_CONTEXTMENU, which goes on to the parent.
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

// The right button's release opens the parent's menu inside its default handling; the owner hears of
// the release once that is done.
LRESULT TextView::OnButtonUp(MouseButton button, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
    input_.OnOtherButtonUp(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), static_cast<UINT>(wParam));
    return result;
}

// One report however many rows a change touched: the rows are measured, redrawn and scrolled once.
void TextView::DocumentChanged(const DocumentChange& change) noexcept {
    corvane::win32::Guarded(
        [&] {
            if (change.rows) {
                const TextRows::Change& rows = *change.rows;
                model_.Measure(rows);
                // The rows below move only when the number of rows changed.
                const bool moved = rows.oldRows != rows.newRows;
                scroller_.InvalidateRows(rows.first, moved ? kToBottom : rows.first + rows.newRows - 1);
            }
            InvalidateSelection(change.selectionBefore);
            InvalidateSelection(document_.Selection());
            if (change.rows) scroller_.FollowNewText();
            scroller_.PlaceCaret();
            return 0;
        },
        0);
}

void TextView::InvalidateSelection(TextSpan selection) const {
    if (selection.from == selection.to || !SelectionShows()) return;
    const TextRows& rows = document_.Rows();
    scroller_.InvalidateRows(rows.RowOf(selection.from), rows.RowOf(selection.to));
}

LRESULT TextView::OnGetText(std::size_t size, wchar_t* buffer) const {
    if (!buffer || size == 0) return 0;
    const std::u16string_view text = document_.Rows().Text().substr(0, size - 1);
    *std::copy(text.begin(), text.end(), reinterpret_cast<char16_t*>(buffer)) = u'\0';
    return static_cast<LRESULT>(text.size());
}

LRESULT TextView::OnGetSel(DWORD* start, DWORD* end) const {
    const auto first = static_cast<DWORD>(document_.SelStart()), last = static_cast<DWORD>(document_.SelEnd());
    if (start) *start = first;
    if (end) *end = last;
    // Only the pointers carry positions past 16 bits.
    return first > 0xFFFF || last > 0xFFFF ? -1 : static_cast<LRESULT>(MAKELONG(first, last));
}

void TextView::OnSetSel(UINT start, UINT end) {
    const TextSpan selection = model_.SelectionFor(start, end);
    document_.Select(selection.from, selection.to);
}

LRESULT TextView::OnPosFromChar(std::size_t position) const {
    // There is no character at the end of the text, and so no position.
    if (position >= document_.Length()) return -1;
    const POINT at = scroller_.PointOf(position);
    return static_cast<LRESULT>(MAKELONG(LowWord(at.x), LowWord(at.y)));
}

void TextView::OnCreate() {
    OnSetFont(nullptr, false);
    scroller_.UpdateScrollBars();
}

// A left press in the text does not activate the window as it comes: whether it may is told by the
// press's own keys, which it carries as they were when it came, not by the keyboard's state at this
// moment (under Wine that state is made anew from the X server's as the mouse enters a window, and
// the X server knows nothing of keys that a program sent). TextInput activates the window itself for
// any press but a Ctrl+click.
LRESULT TextView::OnMouseActivate(UINT hitTest, UINT mouseMessage, WPARAM wParam, LPARAM lParam) {
    const bool leftPress = mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_LBUTTONDBLCLK;
    if (hitTest == HTCLIENT && leftPress && input_.ListenerTakesControlClicks()) return MA_NOACTIVATE;
    return DefWindowProcW(hwnd_, WM_MOUSEACTIVATE, wParam, lParam);
}

// The form gives its controls their font anew after a change of DPI: the margins and the caret
// follow it here.
void TextView::OnSetFont(HFONT font, bool redraw) {
    font_ = font;
    const int dpi = Form::DpiOf(hwnd_);
    scroller_.SetDpi(dpi);
    caret_.SetDpi(dpi);
    painter_.SetDpi(dpi);
    measure_.SetFont(font);
    // Every width is in the old font's pixels: the one time all rows are measured again.
    model_.Remeasure();
    if (caret_.Focused()) OnSetFocus();
    scroller_.ScrollTo(static_cast<long long>(scroller_.TopRow()), scroller_.XOffset());
    if (redraw) InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextView::OnSetFocus() {
    caret_.TakeFocus(measure_.LineHeight());
    scroller_.PlaceCaret();
    caret_.Show();
    InvalidateSelection(document_.Selection());
}

void TextView::OnKillFocus() {
    input_.EndDrag();
    caret_.LoseFocus();
    InvalidateSelection(document_.Selection());
}

TextView* ViewOf(HWND hwnd) { return reinterpret_cast<TextView*>(GetWindowLongPtrW(hwnd, 0)); }

LRESULT CALLBACK TextViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return corvane::win32::Guarded(
        [&]() -> LRESULT {
            if (message == WM_NCCREATE) {
                // A view without a document has nothing to show: it is not made.
                const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
                const auto* args = static_cast<const TextViewArgs*>(create->lpCreateParams);
                if (!args) return FALSE;
                SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(new TextView(hwnd, *args)));
                return DefWindowProcW(hwnd, message, wParam, lParam);
            }
            TextView* view = ViewOf(hwnd);
            if (message == WM_NCDESTROY) {
                SetWindowLongPtrW(hwnd, 0, 0);
                delete view;
                return DefWindowProcW(hwnd, message, wParam, lParam);
            }
            return view ? view->OnMessage(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
        },
        LRESULT{0});
}

}  // namespace

void RegisterTextViewClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Makes repeated calls harmless: once the class exists, nothing is registered again.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kTextViewClass, &wc)) return;
    // Without this style the window would get a second WM_LBUTTONDOWN in place of a double click,
    // and no word would be selected.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TextViewProc;
    // Reserves the slot at offset 0 that ViewOf reads.
    wc.cbWndExtra = sizeof(TextView*);
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    wc.lpszClassName = kTextViewClass;
    RegisterClassExW(&wc);
}

}  // namespace corvane::ui::win32
