// The stand-in's one window: three controls, then the decoded-text edit Corvane reads, then a status line.
#include "decoder_window.h"

#include <commctrl.h>

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "mrp40_commands.h"

namespace standin_mrp40 {
namespace {

// Runs a window that shows a growing text and lets other programs change it by message. Proc finds
// the object behind the window handle and passes messages to Handle, which sends timer ticks,
// button clicks and WM_COPYDATA commands to the same few text and script methods. The edit control
// itself holds the text; the object keeps only the script position, the options and the read
// counters. RunScript is the one place that starts the timer, so a change of state or pace goes
// through it. The object lives from Open until WM_NCDESTROY.
constexpr UINT_PTR kScriptTimer = 1;
constexpr int kScriptButtonId = 101;
constexpr int kClearButtonId = 102;
constexpr int kTextId = 103;
constexpr int kStatusId = 104;
constexpr int kMargin = 8;
constexpr int kRowHeight = 28;

// The view points straight into the message's data, so it must be used or copied before the
// handler returns. Six bytes give three code units, an odd byte count is refused, and zero bytes
// give an empty text even with a null pointer.
std::optional<std::wstring_view> TextOf(const COPYDATASTRUCT& data) {
  if (data.cbData % sizeof(wchar_t) != 0 || (data.cbData != 0 && data.lpData == nullptr)) return std::nullopt;
  return std::wstring_view(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
}

// Nine digits at most keep the value at or below 999,999,999, which fits a 32-bit unsigned long
// without overflow. A sign, a blank or an empty text is refused; zero is accepted.
std::optional<unsigned long> NumberOf(const COPYDATASTRUCT& data) {
  const auto text = TextOf(data);
  if (!text || text->empty() || text->size() > 9) return std::nullopt;
  unsigned long value = 0;
  for (const wchar_t c : *text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long>(c - L'0');
  }
  return value;
}

}  // namespace

bool DecoderWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kMainClass;
  return RegisterClassExW(&wc) != 0;
}

HWND DecoderWindow::Open(HINSTANCE instance, const Options& options) {
  auto* window = new DecoderWindow(options);
  // The object travels as the create parameter, which Proc picks up at WM_NCCREATE. WM_CREATE is
  // handled inside this call, so on success the controls exist by the time it returns.
  HWND hwnd = CreateWindowExW(0, kMainClass, kMainTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 430, 620, 460,
                              nullptr, nullptr, instance, window);
  // Without a window nothing frees it at WM_NCDESTROY.
  if (hwnd == nullptr) delete window;
  return hwnd;
}

LRESULT CALLBACK DecoderWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* window = static_cast<DecoderWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Set here because Handle needs the handle for messages that arrive before CreateWindowExW has
    // returned it to Open.
    window->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* window = reinterpret_cast<DecoderWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE, when no object is
  // attached yet.
  if (window == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  const LRESULT result = window->Handle(msg, wParam, lParam);
  // This is the last message a window gets, and its children are gone by then, so the pointer that
  // CountReads holds is no longer in use. The result was taken beforehand because Handle needs the
  // live object.
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    delete window;
  }
  return result;
}

LRESULT DecoderWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      OnCreate();
      return 0;
    case WM_SIZE:
      OnSize(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_COMMAND:
      // The edit reports its own events through WM_COMMAND too; the notification code keeps them
      // away from the button handling.
      if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kScriptTimer) OnTimer();
      return 0;
    case WM_COPYDATA:
      return OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
  }
}

void DecoderWindow::OnCreate() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  auto make = [&](const wchar_t* cls, const wchar_t* text, DWORD style, int id, DWORD exStyle = 0) {
    return CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, hwnd_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  };
  // Creation order is the child order Corvane walks: the text edit must be the fourth.
  caption_ = make(L"STATIC", L"Decoded text (stand-in MRP40)", SS_LEFT | SS_CENTERIMAGE, 0);
  scriptButton_ = make(L"BUTTON", L"", BS_PUSHBUTTON | WS_TABSTOP, kScriptButtonId);
  clearButton_ = make(L"BUTTON", L"Clear", BS_PUSHBUTTON | WS_TABSTOP, kClearButtonId);
  // No word wrap: Wine's edit re-wraps a long text so slowly that a 200,000-character text kept it
  // from answering for over a minute; unwrapped it takes a fraction of a second.
  text_ = make(L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | WS_VSCROLL | WS_HSCROLL,
               kTextId, WS_EX_CLIENTEDGE);
  status_ = make(L"STATIC", L"", SS_LEFT | SS_CENTERIMAGE, kStatusId);
  reads_ = make(L"STATIC", L"", SS_LEFT | SS_CENTERIMAGE, kTextReadsId);
  ShowReads();
  // Every fetch of the text and of its length is counted where a test can see it: proof that a
  // reader has looked.
  SetWindowSubclass(text_, CountReads, 0, reinterpret_cast<DWORD_PTR>(this));
  // The default cap (30,000 characters) would drop text silently where MRP40 keeps growing.
  SendMessageW(text_, EM_SETLIMITTEXT, 0, 0);

  font_ = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  for (HWND child : {caption_, scriptButton_, clearButton_, text_, status_, reads_}) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  // Comes last because it writes the script button's caption and the status line, which must exist
  // by now, and starts the timer if the options ask for it.
  RunScript(options_.script);
}

// With a client area of 600 by 420, the caption spans 8 to 356, the buttons start at 364 and 482,
// the text runs from 44 down to 384, and the two labels start at 388, each 288 wide.
void DecoderWindow::OnSize(int width, int height) {
  const int buttonWidth = 110;
  const int top = kMargin;
  MoveWindow(caption_, kMargin, top, width - 2 * buttonWidth - 4 * kMargin, kRowHeight, TRUE);
  MoveWindow(scriptButton_, width - 2 * buttonWidth - 2 * kMargin, top, buttonWidth, kRowHeight, TRUE);
  MoveWindow(clearButton_, width - buttonWidth - kMargin, top, buttonWidth, kRowHeight, TRUE);
  const int textTop = top + kRowHeight + kMargin;
  const int statusTop = height - kRowHeight - kMargin / 2;
  MoveWindow(text_, kMargin, textTop, width - 2 * kMargin, statusTop - textTop - kMargin / 2, TRUE);
  MoveWindow(status_, kMargin, statusTop, (width - 3 * kMargin) / 2, kRowHeight, TRUE);
  MoveWindow(reads_, width / 2 + kMargin / 2, statusTop, (width - 3 * kMargin) / 2, kRowHeight, TRUE);
}

void DecoderWindow::OnCommand(int id) {
  if (id == kScriptButtonId) RunScript(!options_.script);
  if (id == kClearButtonId) SetText(L"");
}

void DecoderWindow::OnTimer() { AppendText(script_.Next(options_.pace.perWord)); }

bool DecoderWindow::OnCopyData(const COPYDATASTRUCT& data) {
  switch (data.dwData) {
    case kAppendText:
    case kSetText: {
      const auto text = TextOf(data);
      if (!text) return false;
      if (data.dwData == kAppendText) AppendText(std::wstring(*text));
      if (data.dwData == kSetText) SetText(std::wstring(*text));
      return true;
    }
    case kTruncateText: {
      const auto length = NumberOf(data);
      // A length at or beyond the end of the text changes nothing but still counts as carried out;
      // only an unreadable number is refused.
      if (length) TruncateText(*length);
      return length.has_value();
    }
    case kClearText:
      SetText(L"");
      return true;
    case kStopAnswering: {
      const auto ms = NumberOf(data);
      if (!ms) return false;
      // Answer first, so the caller is not caught in the freeze itself; the thread then sleeps
      // inside this handler, where no other message can reach it.
      ReplyMessage(TRUE);
      Sleep(static_cast<DWORD>(*ms));
      // The sender already has its answer from ReplyMessage, so this value no longer reaches it.
      return true;
    }
    case kStartScript:
    case kStopScript:
      RunScript(data.dwData == kStartScript);
      return true;
    case kSetPace: {
      const auto text = TextOf(data);
      const auto pace = text ? ParsePace(*text) : std::nullopt;
      // A pace that does not parse, 0 included, leaves the current one running.
      if (pace) SetPace(*pace);
      return pace.has_value();
    }
    default:
      return false;
  }
}

void DecoderWindow::OnDestroy() {
  KillTimer(hwnd_, kScriptTimer);
  if (font_ != nullptr) DeleteObject(font_);
  // Ends the message loop in wWinMain with exit code 0. The object itself stays alive until
  // WM_NCDESTROY.
  PostQuitMessage(0);
}

// Puts an empty selection at the end and replaces it, so only the new piece is sent to the edit
// instead of the whole text. The read-only style stops typing, not this message.
void DecoderWindow::AppendText(const std::wstring& text) {
  const int end = GetWindowTextLengthW(text_);
  SendMessageW(text_, EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
  SendMessageW(text_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void DecoderWindow::SetText(const std::wstring& text) {
  SendMessageW(text_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Selects from the given length to the end and replaces that with nothing: of ten code units and a
// length of 4, units 4 to 9 go and the first four stay.
void DecoderWindow::TruncateText(std::size_t length) {
  const auto end = static_cast<std::size_t>(GetWindowTextLengthW(text_));
  if (length >= end) return;
  SendMessageW(text_, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(end));
  SendMessageW(text_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

// The old timer is removed first, so stopping leaves none and starting again begins a full
// interval. The script position is untouched, so a restarted script goes on where it stopped. A
// pace of 3 ticks every 10 ms, while the status line still shows 3.
void DecoderWindow::RunScript(bool run) {
  options_.script = run;
  KillTimer(hwnd_, kScriptTimer);
  if (run) SetTimer(hwnd_, kScriptTimer, std::max(options_.pace.ms, kMinimumPaceMs), nullptr);
  SetWindowTextW(scriptButton_, run ? L"Stop script" : L"Start script");
  ShowStatus();
}

void DecoderWindow::SetPace(Pace pace) {
  options_.pace = pace;
  // Passing the current state gives a running timer the new interval, keeps a stopped script
  // stopped, and refreshes the status line in both cases.
  RunScript(options_.script);
}

LRESULT CALLBACK DecoderWindow::CountReads(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
  // Only another program's questions: the stand-in asks for the length itself to append.
  auto* self = reinterpret_cast<DecoderWindow*>(data);
  if ((msg == WM_GETTEXT || msg == WM_GETTEXTLENGTH) && InSendMessage()) {
    ++(msg == WM_GETTEXT ? self->textReads_ : self->lengthReads_);
    self->ShowReads();
  }
  // The count is raised and shown before the edit answers, so a reader that has its answer finds
  // the label already updated.
  return DefSubclassProc(hwnd, msg, wParam, lParam);
}

void DecoderWindow::ShowReads() {
  const std::wstring shown = L"Text read " + std::to_wstring(textReads_) + L" times, its length " +
                             std::to_wstring(lengthReads_) + L" times";
  SetWindowTextW(reads_, shown.c_str());
}

void DecoderWindow::ShowStatus() {
  const std::wstring status =
      (options_.script ? L"Script running, " : L"Script stopped, ") + DescribePace(options_.pace);
  SetWindowTextW(status_, status.c_str());
}

}  // namespace standin_mrp40
