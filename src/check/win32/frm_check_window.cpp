// TfrmCheckWindow: the small owned window "Check" with its two lists of calls and its status line. It
// creates the controls, routes a click or Enter on a row to the core, and shows what the core asks.
#include "check/win32/frm_check_window.h"

#include <optional>
#include <string>

#include "check/call_index.h"
#include "check/check_ids.h"
#include "check/check_window_layout.h"
#include "platform/win32/wide.h"
#include "ui/win32/controls.h"
#include "ui/win32/theme_painter.h"

namespace corvane::win32 {

namespace {

using check::CheckList;

// Posted to itself by a press on a list: wParam the list, lParam the row.
constexpr UINT kPickRow = WM_APP + 1;

constexpr DWORD kListStyle = WS_BORDER | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | LBS_WANTKEYBOARDINPUT;

struct ControlClass {
    int id;
    const wchar_t* className;
    DWORD style;
};

// Places, sizes, fonts and captions come from the layout (check/check_window_layout.h).
constexpr ControlClass kControls[] = {
    {check::ids::kLblContaining, L"STATIC", SS_NOPREFIX},
    {check::ids::kLbContaining, L"LISTBOX", kListStyle},
    {check::ids::kLblOneOff, L"STATIC", SS_NOPREFIX},
    {check::ids::kLbOneOff, L"LISTBOX", kListStyle},
    // A long path loses its middle, not the file's name.
    {check::ids::kLblStatus, L"STATIC", SS_NOPREFIX | SS_PATHELLIPSIS},
};

std::size_t Index(CheckList list) { return static_cast<std::size_t>(list); }

}  // namespace

void TfrmCheckWindow::Create(HWND owner, check::CheckWindowEvents& events, ui::WindowSettings* settings) {
    events_ = &events;
    settings_ = settings;
    CreateForm({.className = Wide(check::ids::kCheckWindowClass),
                .caption = Wide(check::ids::kCheckWindowCaption),
                .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .layout = &check::kCheckWindowLayout,
                .owner = owner});
    for (const ControlClass& control : kControls) {
        HWND hwnd = CreateLaidOutControl(control.id, {.className = control.className, .style = control.style});
        if (control.id == check::ids::kLbContaining) lists_[Index(CheckList::Containing)] = hwnd;
        if (control.id == check::ids::kLbOneOff) lists_[Index(CheckList::OneOff)] = hwnd;
        if (control.id == check::ids::kLblStatus) status_ = hwnd;
    }
    SetRowHeights();
    if (settings_) settings_->FormCreate(*this);
}

void TfrmCheckWindow::SetRowHeights() {
    const int height = ui::Scale(check::kCheckRowHeight, DpiOf(Hwnd()));
    for (HWND list : lists_) SendMessageW(list, LB_SETITEMHEIGHT, 0, height);
}

void TfrmCheckWindow::ShowOrHide() {
    if (IsWindowVisible(Hwnd())) {
        FormClose();
        return;
    }
    ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
    SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TfrmCheckWindow::ShowCalls(CheckList list, std::span<const std::u16string> calls) {
    HWND box = lists_[Index(list)];
    // One paint for the whole list, not one for each row.
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box, LB_RESETCONTENT, 0, 0);
    for (const std::u16string& call : calls) SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(call)));
    SendMessageW(box, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box, nullptr, TRUE);
}

void TfrmCheckWindow::ShowStatus(std::u16string_view line) { ui::win32::SetWindowText(status_, line); }

void TfrmCheckWindow::ReturnFocus() {
    // The main window gives the focus back to the field it last had, as it does on any activation.
    if (HWND owner = GetWindow(Hwnd(), GW_OWNER)) SetActiveWindow(owner);
}

LRESULT TfrmCheckWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            FormClose();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus == lists_[0] || focus == lists_[1]) lastFocused_ = focus;
            } else if (!HIWORD(wParam)) {
                Activated();
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            // The lists' rows follow their font, which the form has just made anew.
            const LRESULT result = Form::OnMessage(message, wParam, lParam);
            SetRowHeights();
            return result;
        }
        case WM_PARENTNOTIFY:
            if (LOWORD(wParam) == WM_LBUTTONDOWN) ListPressed({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        case kPickRow:
            for (CheckList list : {CheckList::Containing, CheckList::OneOff}) {
                if (reinterpret_cast<HWND>(wParam) == lists_[Index(list)]) events_->CheckListPick(list, static_cast<std::size_t>(lParam));
            }
            return 0;
        case WM_VKEYTOITEM:
            return ListKey(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
        case WM_CTLCOLORLISTBOX:
            if (const ui::win32::ThemePainter* painter = ui::win32::ThemePainter::Current()) {
                return painter->ControlColor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
            }
            break;
        default:
            break;
    }
    return Form::OnMessage(message, wParam, lParam);
}

void TfrmCheckWindow::ListPressed(POINT at) {
    for (HWND list : lists_) {
        POINT inList = at;
        MapWindowPoints(Hwnd(), list, &inList, 1);
        const auto row = static_cast<int>(LOWORD(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(inList.x, inList.y))));
        // The nearest row is not the one pressed: below the last row, say.
        RECT rect{};
        if (SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)) == LB_ERR || !PtInRect(&rect, inList)) {
            continue;
        }
        // A posted message comes before the input that follows: the list handles its press (and takes
        // the focus), then the pick runs and hands the focus back.
        PostMessageW(Hwnd(), kPickRow, reinterpret_cast<WPARAM>(list), row);
        return;
    }
}

LRESULT TfrmCheckWindow::ListKey(HWND list, WORD key) {
    constexpr LRESULT kDefault = -1, kHandled = -2;
    if (key == VK_TAB) {
        FocusList(list == lists_[0] ? lists_[1] : lists_[0]);
        return kHandled;
    }
    if (key != VK_RETURN) return kDefault;
    const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (row != LB_ERR) PostMessageW(Hwnd(), kPickRow, reinterpret_cast<WPARAM>(list), row);
    return kHandled;
}

void TfrmCheckWindow::Activated() { FocusList(lastFocused_ ? lastFocused_ : lists_[Index(CheckList::Containing)]); }

void TfrmCheckWindow::FocusList(HWND list) {
    SetFocus(list);
    // A list box given the keyboard selects no row of its own: the first is, so that Enter picks
    // the call the listener sees marked.
    if (SendMessageW(list, LB_GETCURSEL, 0, 0) == LB_ERR) SendMessageW(list, LB_SETCURSEL, 0, 0);
}

void TfrmCheckWindow::FormClose() {
    // A refused write raises out of here and the window stays open.
    if (settings_) settings_->FormClose(*this);
    ShowWindow(Hwnd(), SW_HIDE);
}

}  // namespace corvane::win32
