// The TCP link over Winsock: a reader thread per connection that posts what happens to the GUI thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/tcp_link.h"

namespace corvane::win32 {

// The reader never waits for the GUI thread: it queues what it received and posts a note, so the
// GUI thread can stop it (and wait for it) at any moment, even from inside a handler of its data.
// It waits only when a megabyte of data it read is still undelivered, which bounds the memory a
// flooding peer can take.
class Win32TcpLink : public platform::TcpLink {
public:
    Win32TcpLink();
    ~Win32TcpLink() override;
    Win32TcpLink(const Win32TcpLink&) = delete;
    Win32TcpLink& operator=(const Win32TcpLink&) = delete;

    void Connect(std::u16string_view host, std::uint16_t port, platform::TcpLinkEvents& events) override;
    void Send(std::span<const std::uint8_t> bytes) override;
    void Disconnect() override;

private:
    struct Event {
        enum class Kind { Connected, Failed, Received, Closed } kind = Kind::Received;
        unsigned serial = 0;
        std::vector<std::uint8_t> bytes;
    };

    void Read(unsigned serial, std::string host, std::uint16_t port);
    bool ConnectSocket(const std::string& host, std::uint16_t port);
    // From the reader: false when the link is being stopped.
    bool Queue(Event event);
    // On the GUI thread: every queued event of the present connection, in order.
    void Deliver();
    static LRESULT CALLBACK NoteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND noteWindow_ = nullptr;
    std::uintptr_t socket_;  // a SOCKET; the reader reads and the GUI thread writes on it
    std::thread reader_;
    std::atomic<bool> stop_{false};

    std::mutex mutex_;
    std::condition_variable room_;
    std::deque<Event> queue_;
    std::size_t queuedBytes_ = 0;
    bool notePosted_ = false;

    // GUI thread only.
    unsigned serial_ = 0;  // the present connection; events of earlier ones are dropped
    bool open_ = false;
    platform::TcpLinkEvents* events_ = nullptr;
};

}  // namespace corvane::win32
