// A loopback TCP server of a test's or a benchmark's own, on a port of the system's choosing, and a
// port that refuses every connection.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace corvane {

// A loopback server on a port of the system's choosing: accepts one client and sends what it is given.
class LoopbackServer {
public:
    LoopbackServer() {
        WSADATA data{};
        WSAStartup(MAKEWORD(2, 2), &data);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        int length = sizeof(address);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 1);
    }
    ~LoopbackServer() {
        if (flood_.joinable()) StopFlood();
        if (client_ != INVALID_SOCKET) closesocket(client_);
        closesocket(listener_);
        WSACleanup();
    }
    std::uint16_t Port() const { return port_; }
    void Accept() { client_ = accept(listener_, nullptr, nullptr); }
    void Send(const std::string& bytes, int flags = 0) {
        send(client_, bytes.data(), static_cast<int>(bytes.size()), flags);
    }
    std::string Receive() {
        char buffer[256];
        const int n = recv(client_, buffer, sizeof(buffer), 0);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }
    void CloseClient() {
        closesocket(client_);
        client_ = INVALID_SOCKET;
    }
    // A peer sending as fast as loopback allows, on a thread of its own, until told to stop or for
    // half a minute at most.
    void StartFlood() {
        flooding_ = true;
        flood_ = std::thread([this] {
            const std::string block(16 * 1024, 'x');
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (flooding_ && std::chrono::steady_clock::now() < until &&
                   send(client_, block.data(), static_cast<int>(block.size()), 0) > 0) {
            }
            flooding_ = false;
        });
    }
    bool Flooding() const { return flooding_; }
    void StopFlood() {
        flooding_ = false;
        // A sender blocked on a full connection is released by shutting its sending side down.
        shutdown(client_, SD_SEND);
        if (flood_.joinable()) flood_.join();
    }

private:
    SOCKET listener_ = INVALID_SOCKET, client_ = INVALID_SOCKET;
    std::uint16_t port_ = 0;
    std::thread flood_;
    std::atomic<bool> flooding_{false};
};

// A port bound and never listened on: a connection to it is refused, and, held for as long as this
// lives, no other program can start listening on it meanwhile (as one could on a port just freed).
class RefusingPort {
public:
    RefusingPort() {
        WSADATA data{};
        WSAStartup(MAKEWORD(2, 2), &data);
        socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        int length = sizeof(address);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        closesocket(socket_);
        WSACleanup();
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::uint16_t Port() const { return port_; }

private:
    SOCKET socket_ = INVALID_SOCKET;
    std::uint16_t port_ = 0;
};

}  // namespace corvane
