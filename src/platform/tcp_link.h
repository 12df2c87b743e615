// A TCP connection that never blocks the GUI thread: results and received bytes come back as events.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace corvane::platform {

// Delivered on the GUI thread through its message loop, so they also arrive while a menu or a
// message box runs its modal loop; never from inside a TcpLink call.
class TcpLinkEvents {
public:
    virtual ~TcpLinkEvents() = default;
    virtual void OnConnected() {}
    virtual void OnConnectFailed() {}
    // Whatever one read returned, in the order received; the bytes live only during the call.
    virtual void OnReceived(std::span<const std::uint8_t>) {}
    // The peer closed the connection (or it broke). Nothing of this connection follows.
    virtual void OnClosedByPeer() {}
};

class TcpLink {
public:
    virtual ~TcpLink() = default;
    // Returns at once; OnConnected or OnConnectFailed follows. A connection that is open or under
    // way is dropped first, as by Disconnect.
    virtual void Connect(std::u16string_view host, std::uint16_t port, TcpLinkEvents& events) = 0;
    // Written in order; dropped when no connection is open. Errors are not reported.
    virtual void Send(std::span<const std::uint8_t> bytes) = 0;
    // Closes the connection or abandons the attempt; nothing when there is none. Returns without
    // waiting for the GUI thread, and no event of the dropped connection is delivered after it,
    // not even one the reader had already posted.
    virtual void Disconnect() = 0;
};

}  // namespace corvane::platform
