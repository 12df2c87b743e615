// The skimmer link's Win32 seams under Wine: the process snapshot, and the TCP link against a
// loopback server of the test's own, its events arriving through the message loop.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_process_list.h"
#include "platform/win32/win32_tcp_link.h"
#include "skimmer/process_lookup.h"

namespace corvane {
namespace {

std::u16string OwnExeName() {
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return std::u16string(name.begin(), name.end());
}

TEST(ProcessListSeam, FindsThisProgramByItsExactFileNameOnly) {
    win32::Win32ProcessList processes;
    const std::u16string name = OwnExeName();
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, name), GetCurrentProcessId());
    std::u16string upper = name;
    for (auto& c : upper) c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, upper), 0u) << "letter case counts";
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, u"C:\\" + name), 0u) << "entries hold bare file names";
}

// Hundreds of snapshots must not leave handles behind: the watchdog takes two a second for hours.
TEST(ProcessListSeam, SnapshotsAreReleased) {
    win32::Win32ProcessList processes;
    DWORD before = 0, after = 0;
    GetProcessHandleCount(GetCurrentProcess(), &before);
    for (int i = 0; i < 500; ++i) processes.Snapshot();
    GetProcessHandleCount(GetCurrentProcess(), &after);
    EXPECT_LT(after, before + 10u);
}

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
        if (client_ != INVALID_SOCKET) closesocket(client_);
        closesocket(listener_);
        WSACleanup();
    }
    std::uint16_t Port() const { return port_; }
    void Accept() { client_ = accept(listener_, nullptr, nullptr); }
    void Send(const std::string& bytes) { send(client_, bytes.data(), static_cast<int>(bytes.size()), 0); }
    std::string Receive() {
        char buffer[256];
        const int n = recv(client_, buffer, sizeof(buffer), 0);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }
    void CloseClient() {
        closesocket(client_);
        client_ = INVALID_SOCKET;
    }

private:
    SOCKET listener_ = INVALID_SOCKET, client_ = INVALID_SOCKET;
    std::uint16_t port_ = 0;
};

struct Recorder : platform::TcpLinkEvents {
    void OnConnected() override { log.push_back("connected"); }
    void OnConnectFailed() override { log.push_back("failed"); }
    void OnReceived(std::span<const std::uint8_t> bytes) override { received.append(bytes.begin(), bytes.end()); }
    void OnClosedByPeer() override { log.push_back("closed"); }
    std::vector<std::string> log;
    std::string received;
};

// Runs the message loop until the condition holds or a generous deadline passes.
template <typename Condition>
bool PumpUntil(Condition condition, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition() && std::chrono::steady_clock::now() < end) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(5);
    }
    return condition();
}

TEST(TcpLinkSeam, ConnectsReceivesInOrderSendsAndHearsThePeerClose) {
    LoopbackServer server;
    win32::Win32TcpLink link;
    Recorder recorder;
    link.Connect(u"127.0.0.1", server.Port(), recorder);
    server.Accept();
    ASSERT_TRUE(PumpUntil([&] { return !recorder.log.empty(); }));
    EXPECT_EQ(recorder.log.front(), "connected");

    std::string expected;
    for (int i = 0; i < 200; ++i) {
        const std::string line = "DX de SKIMMER: " + std::to_string(i) + "\r\n";
        server.Send(line);
        expected += line;
    }
    EXPECT_TRUE(PumpUntil([&] { return recorder.received.size() == expected.size(); }));
    EXPECT_EQ(recorder.received, expected);

    const std::vector<std::uint8_t> login{'Q', '0', 'Q', 'Q', '\r', '\n'};
    link.Send(login);
    EXPECT_EQ(server.Receive(), "Q0QQ\r\n");

    server.CloseClient();
    EXPECT_TRUE(PumpUntil([&] { return recorder.log.back() == "closed"; }));
}

TEST(TcpLinkSeam, ARefusedAttemptFailsAndNothingFollowsADisconnect) {
    std::uint16_t unused = 0;
    {
        LoopbackServer closed;  // a port that was just free again
        unused = closed.Port();
    }
    win32::Win32TcpLink link;
    Recorder recorder;
    link.Connect(u"127.0.0.1", unused, recorder);
    ASSERT_TRUE(PumpUntil([&] { return !recorder.log.empty(); }));
    EXPECT_EQ(recorder.log, std::vector<std::string>{"failed"});

    LoopbackServer server;
    Recorder second;
    link.Connect(u"127.0.0.1", server.Port(), second);
    server.Accept();
    ASSERT_TRUE(PumpUntil([&] { return !second.log.empty(); }));
    server.Send("data the GUI thread never sees");
    Sleep(200);  // let the reader queue it before the link is dropped
    link.Disconnect();
    PumpUntil([] { return false; }, std::chrono::seconds(1));  // nothing more may arrive in a second of loop
    EXPECT_EQ(second.received, "");
    EXPECT_EQ(second.log, std::vector<std::string>{"connected"});
}

// A handler that opens a modal loop (the popup menu) while more data arrives, then disconnects:
// no deadlock, and the data reaches it after the loop, in order.
TEST(TcpLinkSeam, DisconnectFromInsideAHandlerNeverWaitsForTheGuiThread) {
    LoopbackServer server;
    win32::Win32TcpLink link;
    struct Nested : Recorder {
        win32::Win32TcpLink* link = nullptr;
        LoopbackServer* server = nullptr;
        bool inside = false;
        void OnReceived(std::span<const std::uint8_t> bytes) override {
            Recorder::OnReceived(bytes);
            if (inside || received.find("first") == std::string::npos || received.find("second") != std::string::npos) return;
            inside = true;
            server->Send("second");
            PumpUntil([&] { return received.find("second") != std::string::npos; });
            link->Disconnect();
            inside = false;
        }
    } nested;
    nested.link = &link;
    nested.server = &server;
    link.Connect(u"127.0.0.1", server.Port(), nested);
    server.Accept();
    ASSERT_TRUE(PumpUntil([&] { return !nested.log.empty(); }));
    server.Send("first");
    EXPECT_TRUE(PumpUntil([&] { return nested.received == "firstsecond"; })) << nested.received;
}

}  // namespace
}  // namespace corvane
