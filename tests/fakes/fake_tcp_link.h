// A TCP link whose peer is the test: it logs every call and delivers only the events the test
// makes, and only those the real link could (none for a dropped connection).
#pragma once

#include <cstdint>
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
        state = State::Connecting;
        events_ = &events;
    }
    void Send(std::span<const std::uint8_t> bytes) override {
        if (state == State::Open) sent.insert(sent.end(), bytes.begin(), bytes.end());
    }
    void Disconnect() override {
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
        state = State::ClosedByPeer;
        events_->OnClosedByPeer();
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

private:
    bool Settle(State to, void (platform::TcpLinkEvents::*event)()) {
        if (state != State::Connecting) return false;
        state = to;
        (events_->*event)();
        return true;
    }

    std::vector<std::string>& journal_;
    platform::TcpLinkEvents* events_ = nullptr;
};

}  // namespace corvane::fakes
