// The TCP link over Winsock: a thread per connection that owns its socket, sleeps on its events and
// posts what happens to the GUI thread.
#pragma once

#include <windows.h>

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
// It waits only when kMostQueuedBytes of data it read are still undelivered, which bounds the memory a
// flooding peer can take. An idle connection costs nothing: the reader sleeps until the socket,
// a send or a stop wakes it.
class Win32TcpLink : public platform::TcpLink {
public:
    Win32TcpLink();
    ~Win32TcpLink() override;
    Win32TcpLink(const Win32TcpLink&) = delete;
    Win32TcpLink& operator=(const Win32TcpLink&) = delete;

    void Connect(std::u16string_view host, std::uint16_t port, platform::TcpLinkEvents& events) override;
    void Send(std::span<const std::uint8_t> bytes) override;
    void Disconnect() override;

    // Received bytes not yet handed to the GUI thread, as a test's proof that the reader has them.
    // From kMostQueuedBytes on, the reader waits.
    std::size_t QueuedBytes();
    static constexpr std::size_t kMostQueuedBytes = 1024 * 1024;

private:
    struct Event {
        enum class Kind { Connected, Failed, Received, Closed, StoppedReading } kind = Kind::Received;
        unsigned serial = 0;
        std::vector<std::uint8_t> bytes;
    };

    // The reader thread: connects, then serves the connection until it ends or is stopped.
    void Read(unsigned serial, std::string host, std::uint16_t port);
    bool AwaitConnection(std::uintptr_t socket, HANDLE network);
    void Serve(std::uintptr_t socket, HANDLE network, unsigned serial);
    // Writes what Send queued until the socket takes no more; false when the connection broke.
    bool Flush(std::uintptr_t socket);
    bool Stopping();
    // From the reader: false when the link is being stopped.
    bool Queue(Event event);
    // Under mutex_: queues `event` and makes sure a note will deliver it.
    void Push(Event event);
    // On the GUI thread: a bounded batch of the queued events, in order.
    void Deliver();
    void KeepDelivering();
    static LRESULT CALLBACK NoteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND noteWindow_ = nullptr;
    HANDLE wake_ = nullptr;  // set when the reader is to stop or has bytes to send
    std::thread reader_;

    std::mutex mutex_;
    std::condition_variable room_;
    bool stop_ = false;
    std::deque<Event> queue_;
    std::size_t queuedBytes_ = 0;
    bool noteDue_ = false;            // a posted note or the batch timer will call Deliver
    std::vector<std::uint8_t> unsent_;  // appended by Send, taken from the front by the reader
    bool refused_ = false;              // the socket took no more; FD_WRITE says when it may go on

    // GUI thread only.
    unsigned serial_ = 0;  // the present connection; events of earlier ones are dropped
    bool open_ = false;
    bool timerOn_ = false;
    platform::TcpLinkEvents* events_ = nullptr;
};

}  // namespace corvane::win32
