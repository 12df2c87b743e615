// The TCP link over Winsock: a thread per connection that owns its socket, sleeps on its events and
// posts what happens to the GUI thread.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/win32/win32_tcp_link.h"

#include <algorithm>
#include <string>

#include "platform/win32/exception_boundary.h"

namespace corvane::win32 {

namespace {

constexpr UINT kNote = WM_APP + 1;
constexpr UINT_PTR kBatchTimer = 1;
constexpr wchar_t kNoteClass[] = L"CorvaneTcpLinkNotes";
constexpr std::size_t kReadSize = 64 * 1024;
// Reads in a row before the reader looks at its stop and its sends again.
constexpr int kReadsPerTurn = 4;
// What one notification hands to the handlers. A flooding peer's data then goes on arriving by a
// timer, the message loop's last priority, so painting, input and the program's timers come first.
constexpr std::size_t kBatchBytes = 256 * 1024;
constexpr int kBatchEvents = 64;
constexpr ULONGLONG kBatchMilliseconds = 50;
constexpr std::size_t kLastUnsentBound = 16 * platform::kMostUnsentBytes;

SOCKET AsSocket(std::uintptr_t socket) { return static_cast<SOCKET>(socket); }

std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (char16_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

// A non-blocking socket whose events set `network`, its connection under way; INVALID_SOCKET on failure.
SOCKET StartConnection(const std::string& host, std::uint16_t port, HANDLE network) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return INVALID_SOCKET;
    SOCKET socket = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    // An urgent byte is read in its place in the stream. Out of line it would be a second kind of
    // data that a plain read never takes, and the socket would stay signalled for it.
    const BOOL inline_ = TRUE;
    const bool started =
        socket != INVALID_SOCKET &&
        setsockopt(socket, SOL_SOCKET, SO_OOBINLINE, reinterpret_cast<const char*>(&inline_), sizeof inline_) == 0 &&
        WSAEventSelect(socket, network, FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE) == 0 &&
        (::connect(socket, found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0 ||
         WSAGetLastError() == WSAEWOULDBLOCK);
    freeaddrinfo(found);
    if (!started && socket != INVALID_SOCKET) {
        closesocket(socket);
        socket = INVALID_SOCKET;
    }
    return socket;
}

}  // namespace

Win32TcpLink::Win32TcpLink() {
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
    wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = NoteProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kNoteClass;
    RegisterClassW(&wc);
    // A message-only window of the GUI thread: its notes arrive through that thread's message loop.
    noteWindow_ = CreateWindowExW(0, kNoteClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    SetWindowLongPtrW(noteWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32TcpLink::~Win32TcpLink() {
    Disconnect();
    SetWindowLongPtrW(noteWindow_, GWLP_USERDATA, 0);
    DestroyWindow(noteWindow_);
    CloseHandle(wake_);
    WSACleanup();
}

void Win32TcpLink::Connect(std::u16string_view host, std::uint16_t port, platform::TcpLinkEvents& events) {
    Disconnect();
    events_ = &events;
    const unsigned serial = ++serial_;
    {
        std::lock_guard lock(mutex_);
        stop_ = false;
        refused_ = false;
    }
    ResetEvent(wake_);
    reader_ = std::thread(&Win32TcpLink::Read, this, serial, Narrow(host), port);
}

void Win32TcpLink::Disconnect() {
    ++serial_;
    open_ = false;
    {
        // Under the lock the reader checks it with, so that a reader about to wait cannot miss it.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    room_.notify_all();
    SetEvent(wake_);
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    queue_.clear();
    queuedBytes_ = 0;
    unsent_.clear();
}

void Win32TcpLink::Send(std::span<const std::uint8_t> bytes) {
    if (!open_ || bytes.empty()) return;
    {
        std::lock_guard lock(mutex_);
        // Only a socket that refuses more means the peer is not reading: a reader merely behind
        // (it answers a burst of negotiation, say) may hold more, up to a last bound.
        const std::size_t unsent = unsent_.size() + bytes.size();
        if (unsent <= platform::kMostUnsentBytes || (!refused_ && unsent <= kLastUnsentBound)) {
            unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
            SetEvent(wake_);
            return;
        }
    }
    // The peer has taken nothing for as long as it took to fill the bound.
    Disconnect();
    std::lock_guard lock(mutex_);
    Push({Event::Kind::StoppedReading, serial_, {}});
}

std::size_t Win32TcpLink::QueuedBytes() {
    std::lock_guard lock(mutex_);
    return queuedBytes_;
}

bool Win32TcpLink::Stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
}

void Win32TcpLink::Read(unsigned serial, std::string host, std::uint16_t port) {
    HANDLE network = WSACreateEvent();
    const SOCKET socket = StartConnection(host, port, network);
    if (socket != INVALID_SOCKET && AwaitConnection(socket, network)) {
        if (Queue({Event::Kind::Connected, serial, {}})) Serve(socket, network, serial);
    } else {
        Queue({Event::Kind::Failed, serial, {}});
    }
    // Released before the last event can be handled: the GUI thread joins this thread on it.
    if (socket != INVALID_SOCKET) closesocket(socket);
    WSACloseEvent(network);
}

bool Win32TcpLink::AwaitConnection(std::uintptr_t socket, HANDLE network) {
    const HANDLE handles[] = {wake_, network};
    for (;;) {
        WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (Stopping()) return false;
        WSANETWORKEVENTS happened{};
        if (WSAEnumNetworkEvents(AsSocket(socket), network, &happened) != 0) return false;
        if (happened.lNetworkEvents & FD_CONNECT) return happened.iErrorCode[FD_CONNECT_BIT] == 0;
    }
}

void Win32TcpLink::Serve(std::uintptr_t socket, HANDLE network, unsigned serial) {
    const HANDLE handles[] = {wake_, network};
    std::vector<std::uint8_t> buffer(kReadSize);
    // The last turn stopped reading before the socket was empty. The first turn reads without waiting:
    // data that came with the connection was reported in the same enumeration as FD_CONNECT, and
    // FD_READ is not signalled again until a read.
    bool more = true;
    for (;;) {
        WaitForMultipleObjects(2, handles, FALSE, more ? 0 : INFINITE);
        if (Stopping()) return;
        WSANETWORKEVENTS happened{};
        WSAEnumNetworkEvents(AsSocket(socket), network, &happened);
        if (happened.lNetworkEvents & FD_WRITE) {
            std::lock_guard lock(mutex_);
            refused_ = false;
        }
        bool closed = !Flush(socket);
        more = false;
        for (int reads = 0; !closed; ++reads) {
            if (reads == kReadsPerTurn) {
                more = true;
                break;
            }
            const int n = recv(AsSocket(socket), reinterpret_cast<char*>(buffer.data()), static_cast<int>(kReadSize), 0);
            if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK) break;
            if (n <= 0) {
                closed = true;
                break;
            }
            if (!Queue({Event::Kind::Received, serial, {buffer.begin(), buffer.begin() + n}})) return;
        }
        if (closed) {
            Queue({Event::Kind::Closed, serial, {}});
            return;
        }
    }
}

bool Win32TcpLink::Flush(std::uintptr_t socket) {
    std::vector<std::uint8_t> chunk;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            const std::size_t size = std::min(unsent_.size(), kReadSize);
            if (refused_ || size == 0) return true;
            chunk.assign(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(size));
        }
        const int n = send(AsSocket(socket), reinterpret_cast<const char*>(chunk.data()), static_cast<int>(chunk.size()), 0);
        if (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK) return false;
        std::lock_guard lock(mutex_);
        if (n < 0) {
            refused_ = true;
        } else {
            unsent_.erase(unsent_.begin(), unsent_.begin() + n);
        }
    }
}

bool Win32TcpLink::Queue(Event event) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stop_ || queuedBytes_ < kMostQueuedBytes; });
    if (stop_) return false;
    Push(std::move(event));
    return true;
}

void Win32TcpLink::Push(Event event) {
    queuedBytes_ += event.bytes.size();
    queue_.push_back(std::move(event));
    if (!noteDue_) {
        noteDue_ = true;
        PostMessageW(noteWindow_, kNote, 0, 0);
    }
}

void Win32TcpLink::KeepDelivering() {
    // Set anew each time: the next batch waits a full period after this one, so a timer of the
    // program's that is due meanwhile gets its turn first.
    timerOn_ = true;
    SetTimer(noteWindow_, kBatchTimer, USER_TIMER_MINIMUM, nullptr);
}

void Win32TcpLink::Deliver() {
    // One event at a time and outside the lock: a handler may open a menu whose loop delivers the
    // next events (by the timer, which runs while it is open), or may disconnect, which drops the rest.
    std::size_t bytes = 0;
    const ULONGLONG started = GetTickCount64();
    for (int count = 0;; ++count) {
        Event event;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty() && count == 0) {
                // Quiet again: the next event posts a note.
                noteDue_ = false;
                if (timerOn_) KillTimer(noteWindow_, kBatchTimer);
                timerOn_ = false;
                return;
            }
            if (queue_.empty() || count == kBatchEvents || bytes >= kBatchBytes ||
                GetTickCount64() - started >= kBatchMilliseconds) {
                // Whatever comes next, the timer looks for it once the message loop has had its turn.
                KeepDelivering();
                return;
            }
            event = std::move(queue_.front());
            queue_.pop_front();
            queuedBytes_ -= event.bytes.size();
        }
        room_.notify_all();
        if (!timerOn_) KeepDelivering();
        bytes += event.bytes.size();
        if (event.serial != serial_ || !events_) continue;
        switch (event.kind) {
            case Event::Kind::Connected:
                open_ = true;
                events_->OnConnected();
                break;
            case Event::Kind::Failed:
                Disconnect();
                events_->OnConnectFailed();
                break;
            case Event::Kind::Received: events_->OnReceived(event.bytes); break;
            case Event::Kind::Closed:
                Disconnect();  // the reader has ended: its socket and thread go now
                events_->OnClosedByPeer();
                break;
            case Event::Kind::StoppedReading: events_->OnPeerStoppedReading(); break;
        }
    }
}

LRESULT CALLBACK Win32TcpLink::NoteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* link = reinterpret_cast<Win32TcpLink*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (link && (message == kNote || (message == WM_TIMER && wParam == kBatchTimer))) {
        // The handlers reach the popup's actions and the fields: nothing may cross this procedure.
        Guarded([link] { link->Deliver(); return 0; }, 0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace corvane::win32
