// The stand-in's window: callsigns to click, the server's state, and the logs of what went over the wire.
#include "skimmer_window.h"

#include <optional>
#include <string_view>

#include "skimmer_commands.h"
#include "wire_text.h"

namespace standin_skimmer {
namespace {

// Gives the telnet server a window that tests can read and steer. Register must come before Open;
// the object behind the window builds its controls on WM_CREATE, then starts the server and a
// timer. From there data flows two ways: button clicks and WM_COPYDATA commands go down to the
// server, and each timer tick fetches what the network thread has gathered and writes it into the
// controls. The network thread itself touches no control. On WM_DESTROY the server is stopped
// before the message loop is told to end.
constexpr UINT_PTR kNewsTimer = 1;
// How soon the window shows what the network thread did; tests read the window, so keep it short.
constexpr UINT kNewsPeriodMs = 50;
// Shared by the plain labels, which are not looked up through Item.
constexpr int kNoId = 0;

// Made-up callsigns and numbers (Q prefixes belong to no country), as a listener might click them.
constexpr const wchar_t* kCalls[] = {L"QQ9QQ/P", L"Q0XYZ", L"Q3ZX/P", L"QX7KL", L"Q8WW/P", L"5NN", L"TT7", L"ATT"};

// An odd byte count cannot be UTF-16 and gives none: 5 bytes are refused, 6 bytes are three
// characters. Empty data is valid even with a null pointer. The view points into the sender's
// data, so it must not outlive the handling of the message.
std::optional<std::wstring_view> TextOf(const COPYDATASTRUCT& data) {
  if (data.cbData % sizeof(wchar_t) != 0 || (data.cbData != 0 && data.lpData == nullptr)) return std::nullopt;
  return std::wstring_view(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
}

// Copies the bytes, because they are sent later from the network thread, when the WM_COPYDATA
// memory is no longer valid.
std::string BytesOf(const COPYDATASTRUCT& data) {
  if (data.lpData == nullptr) return {};
  return std::string(static_cast<const char*>(data.lpData), data.cbData);
}

}  // namespace

bool SkimmerWindow::Register(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kMainClass;
  return RegisterClassExW(&wc) != 0;
}

HWND SkimmerWindow::Open(HINSTANCE instance, const Options& options) {
  // The object travels as the creation parameter and comes back in WM_NCCREATE, where Proc ties it
  // to the window.
  auto* window = new SkimmerWindow(options);
  // There is no sizing border, so OnCreate can lay the controls out once and no WM_SIZE handling
  // is needed.
  HWND hwnd = CreateWindowExW(0, kMainClass, kMainTitle, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                              WS_VISIBLE, 650, 430, 620, 460, nullptr, nullptr, instance, window);
  // Without a window nothing frees it at WM_NCDESTROY.
  if (hwnd == nullptr) delete window;
  return hwnd;
}

LRESULT CALLBACK SkimmerWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    // WM_NCCREATE carries the pointer given to CreateWindowExW. hwnd_ is set here because Handle
    // and OnCreate use it while CreateWindowExW has not yet returned.
    auto* window = static_cast<SkimmerWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* window = reinterpret_cast<SkimmerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Windows sends some messages before WM_NCCREATE, when no object is attached yet; they get the
  // default handling.
  if (window == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  const LRESULT result = window->Handle(msg, wParam, lParam);
  // This is the last message a window gets, so the object can go. The result was taken beforehand,
  // and nothing may use a member after the delete.
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    delete window;
  }
  return result;
}

LRESULT SkimmerWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
      OnCreate();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kNewsTimer) OnTimer();
      return 0;
    case WM_COPYDATA:
      // The sender of WM_COPYDATA waits for this value, so it learns whether the command was
      // taken, not whether its bytes have gone out.
      return OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wParam, lParam);
  }
}

void SkimmerWindow::OnCreate() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  font_ = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  // Takes edges, not sizes: RECT{10, 8, 170, 30} becomes a control 160 wide and 22 high at (10,
  // 8).
  auto make = [&](const wchar_t* cls, const wchar_t* text, DWORD style, RECT r, int id, DWORD exStyle = 0) {
    HWND child = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                                 nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return child;
  };
  const DWORD label = SS_LEFT | SS_CENTERIMAGE;
  const DWORD field = ES_AUTOHSCROLL | ES_READONLY;
  const DWORD log = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL;

  RECT client{};
  GetClientRect(hwnd_, &client);
  const int right = client.right - 10;
  const int bottom = client.bottom - 8;
  make(L"STATIC", L"Callsigns", label, RECT{10, 8, 170, 30}, kNoId);
  HWND list = make(L"LISTBOX", L"", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, RECT{10, 32, 170, 250}, kCallListId,
                   WS_EX_CLIENTEDGE);
  for (const wchar_t* call : kCalls) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(call));
  // With a first selection in place, the button has a callsign to send from the start.
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  make(L"BUTTON", L"Send click", BS_PUSHBUTTON | WS_TABSTOP, RECT{10, 256, 170, 286}, kClickButtonId);

  make(L"STATIC", L"Starting", label, RECT{180, 8, right, 30}, kListenStatusId);
  make(L"STATIC", L"No client", label, RECT{180, 32, 420, 54}, kClientStatusId);
  make(L"STATIC", L"Connections: 0", label, RECT{430, 32, right, 54}, kConnectionsId);
  make(L"STATIC", ModesLine(options_.modes).c_str(), label, RECT{180, 56, right, 78}, kModesId);
  make(L"STATIC", L"Sent: 0 bytes", label, RECT{180, 80, right, 102}, kSentCountId);
  make(L"STATIC", L"Terminal type:", label, RECT{180, 106, 285, 128}, kNoId);
  make(L"EDIT", L"", field, RECT{285, 106, 380, 128}, kTerminalTypeId, WS_EX_CLIENTEDGE);
  make(L"STATIC", L"Login:", label, RECT{390, 106, 435, 128}, kNoId);
  make(L"EDIT", L"", field, RECT{435, 106, right, 128}, kLoginId, WS_EX_CLIENTEDGE);
  make(L"STATIC", L"Received from the client", label, RECT{180, 132, right, 152}, kNoId);
  make(L"EDIT", L"", log, RECT{180, 154, right, 286}, kReceivedLogId, WS_EX_CLIENTEDGE);
  make(L"STATIC", L"Sent to the client (flood lines left out)", label, RECT{10, 292, right, 312}, kNoId);
  make(L"EDIT", L"", log, RECT{10, 314, right, bottom}, kSentLogId, WS_EX_CLIENTEDGE);
  // The logs only grow; the default cap would drop bytes without a trace.
  SendMessageW(Item(kReceivedLogId), EM_SETLIMITTEXT, 0, 0);
  SendMessageW(Item(kSentLogId), EM_SETLIMITTEXT, 0, 0);

  // The server and the timer come last: OnTimer uses server_ without a check and writes into
  // controls that must exist by then.
  server_ = std::make_unique<TelnetServer>(options_.port, options_.modes, options_.seed);
  server_->Start();
  SetTimer(hwnd_, kNewsTimer, kNewsPeriodMs, nullptr);
}

void SkimmerWindow::OnCommand(int id, int code) {
  // The list box also reports selection changes through WM_COMMAND; these and other notifications
  // are ignored.
  if ((id == kClickButtonId && code == BN_CLICKED) || (id == kCallListId && code == LBN_DBLCLK)) ClickSelected();
}

void SkimmerWindow::OnTimer() {
  // Takes everything published since the last tick. An optional that is not set means no change,
  // so its control keeps its text.
  ServerNews news = server_->TakeNews();
  if (news.listenStatus) SetItemText(kListenStatusId, *news.listenStatus);
  if (news.clientStatus) SetItemText(kClientStatusId, *news.clientStatus);
  // The logs must be emptied before the appends below, since the received and sent bytes in the
  // same batch already belong to the new connection.
  if (news.newConnection) {
    SetItemText(kReceivedLogId, L"");
    SetItemText(kSentLogId, L"");
  }
  if (news.terminalType) SetItemText(kTerminalTypeId, FromWireBytes(*news.terminalType));
  if (news.login) SetItemText(kLoginId, FromWireBytes(*news.login));
  if (!news.received.empty()) AppendItemText(kReceivedLogId, EscapeBytes(news.received));
  if (!news.sent.empty()) AppendItemText(kSentLogId, EscapeBytes(news.sent));
  // The two totals come with every batch, so they are compared with the last shown values to avoid
  // rewriting the labels 20 times a second. The test is for a difference, not for growth, because
  // sentTotal falls back to 0 on a new connection.
  if (news.connections != connections_) {
    connections_ = news.connections;
    SetItemText(kConnectionsId, L"Connections: " + std::to_wstring(connections_));
  }
  if (news.sentTotal != sentTotal_) {
    sentTotal_ = news.sentTotal;
    SetItemText(kSentCountId, L"Sent: " + std::to_wstring(sentTotal_) + L" bytes");
  }
}

bool SkimmerWindow::OnCopyData(const COPYDATASTRUCT& data) {
  switch (data.dwData) {
    case kClick: {
      const auto text = TextOf(data);
      if (!text) return false;
      // False when no client is connected; true means queued for the network thread.
      return server_->Click(ToWireBytes(*text));
    }
    case kSendRaw:
      return server_->SendRaw(BytesOf(data));
    case kCloseClient:
      // Answers TRUE with or without a client, as there is nothing left to close in the second
      // case.
      server_->CloseClient();
      return true;
    case kSetMode: {
      const auto text = TextOf(data);
      return text && SetModeText(*text);
    }
    case kQuit:
      // Posted, not sent, so the sender gets its answer before the window starts to close.
      PostMessageW(hwnd_, WM_CLOSE, 0, 0);
      return true;
    default:
      return false;
  }
}

void SkimmerWindow::OnDestroy() {
  KillTimer(hwnd_, kNewsTimer);
  // Waits for the network thread to end, which closes its sockets. This has to happen before
  // PostQuitMessage lets wWinMain leave its loop and call WSACleanup.
  server_.reset();
  if (font_ != nullptr) DeleteObject(font_);
  PostQuitMessage(0);
}

void SkimmerWindow::ClickSelected() {
  HWND list = Item(kCallListId);
  const LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return;
  // LB_GETTEXTLEN leaves out the terminating null, but LB_GETTEXT writes one; it lands on the null
  // the string keeps behind its last character.
  std::wstring call(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)), L'\0');
  SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(call.data()));
  server_->Click(ToWireBytes(call));
}

// Splits at the first equals sign: "glue=1" gives the name "glue" and the value "1", while
// "glue=1=1" is refused because its value is "1=1". Names must be in lower case here, since
// SetMode compares exactly.
bool SkimmerWindow::SetModeText(std::wstring_view assignment) {
  const std::size_t equals = assignment.find(L'=');
  if (equals == std::wstring_view::npos) return false;
  const std::wstring_view value = assignment.substr(equals + 1);
  // Changes a copy and hands it back only when both name and value are good, so a refused command
  // leaves the modes as they were.
  Modes modes = server_->CurrentModes();
  if ((value != L"1" && value != L"0") || !SetMode(modes, assignment.substr(0, equals), value == L"1")) return false;
  server_->SetModes(modes);
  SetItemText(kModesId, ModesLine(modes));
  return true;
}

std::wstring SkimmerWindow::ModesLine(const Modes& modes) const {
  const std::wstring line = DescribeModes(modes);
  // The seed matters only for the random cuts of these two modes; showing it lets a run be
  // repeated with /seed=.
  return modes.glue || modes.split ? line + L"; random seed " + std::to_wstring(options_.seed) : line;
}

void SkimmerWindow::SetItemText(int id, const std::wstring& text) const { SetWindowTextW(Item(id), text.c_str()); }

void SkimmerWindow::AppendItemText(int id, const std::wstring& text) const {
  HWND edit = Item(id);
  const int end = GetWindowTextLengthW(edit);
  // An empty selection at the end turns the replacement into an append, so the log so far is not
  // written again. ES_READONLY stops typing, not this message.
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace standin_skimmer
