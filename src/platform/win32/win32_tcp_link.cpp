// The TCP link over Winsock: a reader thread per connection that posts what happens to the GUI thread.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/win32/win32_tcp_link.h"

#include <string>

#include "platform/win32/exception_boundary.h"

namespace corvane::win32 {

namespace {

constexpr UINT kNote = WM_APP + 1;
constexpr wchar_t kNoteClass[] = L"CorvaneTcpLinkNotes";
constexpr long kPollMicroseconds = 100'000;  // how soon the reader notices that it is to stop
constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::size_t kMostQueuedBytes = 1024 * 1024;

SOCKET AsSocket(std::uintptr_t socket) { return static_cast<SOCKET>(socket); }

// Waits up to one poll for the socket to be readable (or, when `write`, connected); -1 on error.
int Wait(SOCKET socket, bool write) {
    fd_set ready, failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(socket, &ready);
    FD_SET(socket, &failed);
    timeval timeout{0, kPollMicroseconds};
    const int result = select(0, write ? nullptr : &ready, write ? &ready : nullptr, &failed, &timeout);
    if (result > 0 && FD_ISSET(socket, &failed)) return -1;
    return result;
}

std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (char16_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

}  // namespace

Win32TcpLink::Win32TcpLink() : socket_(INVALID_SOCKET) {
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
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
    WSACleanup();
}

void Win32TcpLink::Connect(std::u16string_view host, std::uint16_t port, platform::TcpLinkEvents& events) {
    Disconnect();
    events_ = &events;
    const unsigned serial = ++serial_;
    stop_ = false;
    reader_ = std::thread(&Win32TcpLink::Read, this, serial, Narrow(host), port);
}

void Win32TcpLink::Disconnect() {
    ++serial_;
    open_ = false;
    stop_ = true;
    room_.notify_all();
    if (reader_.joinable()) reader_.join();
    if (AsSocket(socket_) != INVALID_SOCKET) closesocket(AsSocket(socket_));
    socket_ = INVALID_SOCKET;
    std::lock_guard lock(mutex_);
    queue_.clear();
    queuedBytes_ = 0;
}

void Win32TcpLink::Send(std::span<const std::uint8_t> bytes) {
    if (!open_) return;
    const SOCKET socket = AsSocket(socket_);
    std::size_t sent = 0;
    // A few short waits at most: what does not go out soon is dropped, as a send error would be.
    for (int tries = 0; sent < bytes.size() && tries < 20; ++tries) {
        const int n = send(socket, reinterpret_cast<const char*>(bytes.data() + sent),
                           static_cast<int>(bytes.size() - sent), 0);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (WSAGetLastError() != WSAEWOULDBLOCK || Wait(socket, true) < 0) {
            return;
        }
    }
}

bool Win32TcpLink::ConnectSocket(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    const SOCKET socket = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    socket_ = socket;
    u_long nonBlocking = 1;
    bool connected = socket != INVALID_SOCKET && ioctlsocket(socket, FIONBIO, &nonBlocking) == 0;
    if (connected && ::connect(socket, found->ai_addr, static_cast<int>(found->ai_addrlen)) != 0) {
        connected = WSAGetLastError() == WSAEWOULDBLOCK;
        int ready = 0;
        while (connected && !stop_ && (ready = Wait(socket, true)) == 0) {
        }
        int error = 0;
        int length = sizeof(error);
        connected = connected && ready > 0 &&
                    getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 &&
                    error == 0;
    }
    freeaddrinfo(found);
    return connected;
}

void Win32TcpLink::Read(unsigned serial, std::string host, std::uint16_t port) {
    if (!ConnectSocket(host, port)) {
        if (!stop_) Queue({Event::Kind::Failed, serial, {}});
        return;
    }
    if (!Queue({Event::Kind::Connected, serial, {}})) return;
    const SOCKET socket = AsSocket(socket_);
    std::vector<std::uint8_t> buffer(kReadSize);
    while (!stop_) {
        const int ready = Wait(socket, false);
        if (ready == 0) continue;
        const int n = ready < 0 ? -1 : recv(socket, reinterpret_cast<char*>(buffer.data()), static_cast<int>(kReadSize), 0);
        if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK) continue;
        if (n <= 0) {
            Queue({Event::Kind::Closed, serial, {}});
            return;
        }
        if (!Queue({Event::Kind::Received, serial, {buffer.begin(), buffer.begin() + n}})) return;
    }
}

bool Win32TcpLink::Queue(Event event) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stop_ || queuedBytes_ < kMostQueuedBytes; });
    if (stop_) return false;
    queuedBytes_ += event.bytes.size();
    queue_.push_back(std::move(event));
    if (!notePosted_) {
        notePosted_ = true;
        PostMessageW(noteWindow_, kNote, 0, 0);
    }
    return true;
}

void Win32TcpLink::Deliver() {
    {
        std::lock_guard lock(mutex_);
        notePosted_ = false;
    }
    // One event at a time and outside the lock: a handler may open a menu whose loop delivers the
    // next events, or may disconnect, which drops the rest.
    for (;;) {
        Event event;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) break;
            event = std::move(queue_.front());
            queue_.pop_front();
            queuedBytes_ -= event.bytes.size();
        }
        room_.notify_all();
        if (event.serial != serial_ || !events_) continue;
        switch (event.kind) {
            case Event::Kind::Connected:
                open_ = true;
                events_->OnConnected();
                break;
            case Event::Kind::Failed: events_->OnConnectFailed(); break;
            case Event::Kind::Received: events_->OnReceived(event.bytes); break;
            case Event::Kind::Closed:
                open_ = false;
                events_->OnClosedByPeer();
                break;
        }
    }
}

LRESULT CALLBACK Win32TcpLink::NoteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* link = reinterpret_cast<Win32TcpLink*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == kNote && link) {
        // The handlers reach the popup's actions and the fields: nothing may cross this procedure.
        Guarded([link] { link->Deliver(); return 0; }, 0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace corvane::win32
