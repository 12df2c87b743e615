// A TCP connection that never blocks the GUI thread: results and received bytes come back as events.
#pragma once

#include <cstddef>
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
    // The peer closed the connection (or it broke); its socket and thread are already released.
    // Nothing of this connection follows.
    virtual void OnClosedByPeer() {}
    // The peer stopped reading: its socket took no more while kMostUnsentBytes waited to go out.
    // The connection has been dropped, as by Disconnect; nothing of it follows.
    virtual void OnPeerStoppedReading() {}
};

// What Send may hold for a peer that does not read; far beyond what a login and negotiation answers take.
inline constexpr std::size_t kMostUnsentBytes = 64 * 1024;

class TcpLink {
public:
    virtual ~TcpLink() = default;
    // Returns at once; OnConnected or OnConnectFailed follows. A connection that is open or under
    // way is dropped first, as by Disconnect.
    virtual void Connect(std::u16string_view host, std::uint16_t port, TcpLinkEvents& events) = 0;
    // Queued for the connection's own thread, which writes them in order; returns at once. Dropped
    // when no connection is open; errors are not reported. When the peer's socket takes no more and
    // kMostUnsentBytes wait, the connection is dropped and OnPeerStoppedReading follows.
    virtual void Send(std::span<const std::uint8_t> bytes) = 0;
    // Closes the connection or abandons the attempt; nothing when there is none. Returns without
    // waiting for the GUI thread, and no event of the dropped connection is delivered after it,
    // not even one the reader had already posted.
    virtual void Disconnect() = 0;
};

}  // namespace corvane::platform
