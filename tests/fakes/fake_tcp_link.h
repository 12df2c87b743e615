// A TCP link whose peer is the test: it logs every call and delivers only the events the test
// makes, and only those the real link could (none for a dropped connection).
//
// Like the real link it numbers its connections: Connect, Disconnect, a refused attempt and a peer's
// close each end one, and an event posted for an ended connection is dropped when its turn comes.
// The one event the real link posts to be handed over later is the drop of a peer that stopped
// reading: Send drops the connection at once and tells it afterwards. The fake cannot show the
// real link's threads racing the GUI thread; TcpLinkSeam covers those under Wine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/tcp_link.h"

namespace corvane::fakes {

class FakeTcpLink : public platform::TcpLink {
public:
    enum class State { Idle, Connecting, Open, ClosedByPeer };

    // Calls are written to `journal`, so that a test can keep them in order with its other fakes.
    explicit FakeTcpLink(std::vector<std::string>& journal) : journal_(journal) {}

    void Connect(std::u16string_view host, std::uint16_t port, platform::TcpLinkEvents& events) override {
        journal_.push_back("connect " + std::string(host.begin(), host.end()) + ":" + std::to_string(port));
        ++connection_;  // one under way is dropped first, as by Disconnect
        state = State::Connecting;
        events_ = &events;
    }
    void Send(std::span<const std::uint8_t> bytes) override {
        if (state != State::Open) return;
        if (peerTakesNoMore) {
            // The bound of unsent bytes is reached: dropped now, told when the posted event's turn comes.
            EndConnection(State::Idle);
            posted_ = connection_;
            return;
        }
        sent.insert(sent.end(), bytes.begin(), bytes.end());
    }
    void Disconnect() override {
        ++connection_;
        if (state == State::Idle) return;
        journal_.push_back("disconnect");
        state = State::Idle;
        events_ = nullptr;
    }

    // The peer's side. Each returns false when the real link could not deliver that event now.
    bool Accept() { return Settle(State::Open, &platform::TcpLinkEvents::OnConnected); }
    bool Refuse() { return Settle(State::Idle, &platform::TcpLinkEvents::OnConnectFailed); }
    bool Deliver(std::span<const std::uint8_t> bytes) {
        if (state != State::Open) return false;
        events_->OnReceived(bytes);
        return true;
    }
    bool Deliver(std::string_view bytes) {
        const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
        return Deliver(std::span<const std::uint8_t>(raw));
    }
    bool ClosePeer() {
        if (state != State::Open) return false;
        EndConnection(State::ClosedByPeer);
        events_->OnClosedByPeer();
        return true;
    }
    // The event Send posted when it dropped a peer that took no more, handed over now; false when a
    // Disconnect or Connect came between and the real link's serial check would drop it.
    bool DeliverPosted() {
        const std::optional<unsigned> posted = posted_;
        posted_.reset();
        if (!posted || *posted != connection_) return false;
        events_->OnPeerStoppedReading();
        return true;
    }
    // The link's bound of unsent bytes was reached: the real link has dropped the connection itself.
    bool StopReading() {
        if (state != State::Open) return false;
        state = State::Idle;
        events_->OnPeerStoppedReading();
        return true;
    }

    State state = State::Idle;
    std::vector<std::uint8_t> sent;  // what went out on open connections, in order
    bool peerTakesNoMore = false;    // the peer's socket is full: the next Send drops the connection

private:
    bool Settle(State to, void (platform::TcpLinkEvents::*event)()) {
        if (state != State::Connecting) return false;
        if (to == State::Idle) EndConnection(to);  // a refused attempt is over, as after Disconnect
        else state = to;
        (events_->*event)();
        return true;
    }
    void EndConnection(State to) {
        ++connection_;
        state = to;
    }

    std::vector<std::string>& journal_;
    platform::TcpLinkEvents* events_ = nullptr;
    unsigned connection_ = 0;           // the number of the connection events are delivered for
    std::optional<unsigned> posted_;    // the connection a posted drop belongs to
};

}  // namespace corvane::fakes
