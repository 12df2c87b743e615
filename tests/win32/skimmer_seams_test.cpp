// The skimmer link's Win32 seams under Wine: the process snapshot, and the TCP link against a
// loopback server of the test's own, its events arriving through the message loop.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_process_list.h"
#include "platform/win32/win32_tcp_link.h"
#include "skimmer/process_lookup.h"
#include "win32/process_figures.h"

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
    processes.Snapshot();  // whatever the first call sets up for good
    const long before = bench::OpenHandles(GetCurrentProcessId());
    ASSERT_GT(before, 0) << "the system's handle table must be readable";
    for (int i = 0; i < 500; ++i) processes.Snapshot();
    EXPECT_LT(bench::OpenHandles(GetCurrentProcessId()), before + 10);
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

struct Recorder : platform::TcpLinkEvents {
    void OnConnected() override { log.push_back("connected"); }
    void OnConnectFailed() override { log.push_back("failed"); }
    void OnReceived(std::span<const std::uint8_t> bytes) override { received.append(bytes.begin(), bytes.end()); }
    void OnClosedByPeer() override { log.push_back("closed"); }
    void OnPeerStoppedReading() override { log.push_back("stopped reading"); }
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

// Connected to a fresh loopback server, the connection's event handled.
struct OpenLink {
    explicit OpenLink(Recorder& recorder) {
        link.Connect(u"127.0.0.1", server.Port(), recorder);
        server.Accept();
        EXPECT_TRUE(PumpUntil([&] { return !recorder.log.empty(); }));
        EXPECT_EQ(recorder.log, std::vector<std::string>{"connected"});
    }
    LoopbackServer server;
    win32::Win32TcpLink link;
};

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
    const std::string data = "data the GUI thread never sees";
    server.Send(data);
    // No message is handled meanwhile: the reader has it queued, and a note posted for it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (link.QueuedBytes() < data.size() && std::chrono::steady_clock::now() < until) Sleep(5);
    ASSERT_EQ(link.QueuedBytes(), data.size());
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

constexpr std::size_t kFloodUnderWay = 1 << 20;  // bytes of a flood that prove it is flowing

std::chrono::milliseconds ProcessCpu() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) { return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return std::chrono::milliseconds((ticks(kernel) + ticks(user)) / 10'000);
}

// An urgent byte is data in its place in the stream: the link neither closes on it nor wakes again
// and again for it.
TEST(TcpLinkSeam, AnUrgentByteIsReadInItsPlace) {
    Recorder recorder;
    OpenLink open(recorder);
    open.server.Send("before");
    open.server.Send("!", MSG_OOB);
    open.server.Send("after");
    EXPECT_TRUE(PumpUntil([&] { return recorder.received.size() >= 12; })) << recorder.received;
    EXPECT_EQ(recorder.received, "before!after");

    // A reader spinning on the byte would take most of a core over this wait.
    const auto cpu = ProcessCpu();
    Sleep(2000);
    EXPECT_LT((ProcessCpu() - cpu).count(), 200);

    open.server.Send("more");
    EXPECT_TRUE(PumpUntil([&] { return recorder.received == "before!aftermore"; })) << recorder.received;
    EXPECT_EQ(recorder.log, std::vector<std::string>{"connected"});
}

// What the message loop did for a window of the test's own.
struct Probe {
    int posted = 0, painted = 0, timed = 0;
    bool Answered() const { return posted > 0 && painted > 0 && timed > 0; }
};
constexpr UINT kProbeMessage = WM_APP + 7;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* probe = reinterpret_cast<Probe*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (probe) {
        switch (message) {
            case kProbeMessage: ++probe->posted; return 0;
            case WM_TIMER: ++probe->timed; return 0;
            case WM_PAINT: {
                PAINTSTRUCT paint;
                BeginPaint(hwnd, &paint);
                EndPaint(hwnd, &paint);
                ++probe->painted;
                return 0;
            }
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A peer flooding at loopback speed, its data slow to handle: the message loop goes on handling
// posted input, painting and running timers while the data still flows.
TEST(TcpLinkSeam, AFloodLeavesTheMessageLoopAnswering) {
    struct Slow : Recorder {
        void OnReceived(std::span<const std::uint8_t> bytes) override {
            handled += bytes.size();
            Sleep(20);  // a handler slower than the peer
        }
        std::size_t handled = 0;
    } slow;
    OpenLink open(slow);

    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CorvaneFloodProbe";
    RegisterClassW(&wc);
    Probe probe;
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, L"", WS_POPUP, 0, 0, 40, 40,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&probe));
    ShowWindow(window, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(PumpUntil([&] { return probe.painted > 0; }));

    open.server.StartFlood();
    ASSERT_TRUE(PumpUntil([&] { return slow.handled > kFloodUnderWay; }));
    probe = {};
    PostMessageW(window, kProbeMessage, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    SetTimer(window, 1, 50, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return probe.Answered(); }))
        << "posted " << probe.posted << ", painted " << probe.painted << ", timed " << probe.timed;
    // The loop answered during the flood, not after it: the data goes on arriving.
    const std::size_t atAnswer = slow.handled;
    EXPECT_TRUE(PumpUntil([&] { return slow.handled > atAnswer + kFloodUnderWay; }));
    EXPECT_TRUE(open.server.Flooding());
    EXPECT_EQ(slow.log, std::vector<std::string>{"connected"});

    KillTimer(window, 1);
    DestroyWindow(window);
    open.link.Disconnect();  // releases the flooding sender
}

// A peer that takes nothing: once the system's buffers and the link's bound are full, the link
// drops the connection and says why. Send never waits for the peer meanwhile.
TEST(TcpLinkSeam, APeerThatStopsReadingIsDroppedAndTold) {
    Recorder recorder;
    OpenLink open(recorder);
    const std::vector<std::uint8_t> block(16 * 1024, 'q');
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::size_t sent = 0;
    while (recorder.log.size() == 1 && sent < (std::size_t{256} << 20) && std::chrono::steady_clock::now() < until) {
        open.link.Send(block);
        sent += block.size();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    EXPECT_TRUE(PumpUntil([&] { return recorder.log.size() > 1; })) << sent << " bytes sent";
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"connected", "stopped reading"}));
    EXPECT_GT(sent, platform::kMostUnsentBytes);
    open.link.Send(block);  // nothing goes to a dropped connection
    PumpUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(recorder.log.size(), 2u);
}

// Once the peer's close is told, the connection holds no handle: not its socket, not its thread.
TEST(TcpLinkSeam, APeerCloseReleasesTheSocketAndTheThreadAtOnce) {
    Recorder first, second;
    {
        OpenLink warmUp(first);  // whatever a first connection sets up for good
        warmUp.server.CloseClient();
        EXPECT_TRUE(PumpUntil([&] { return first.log.back() == "closed"; }));
    }
    LoopbackServer server;
    win32::Win32TcpLink link;
    const long before = bench::OpenHandles(GetCurrentProcessId());
    ASSERT_GT(before, 0);
    link.Connect(u"127.0.0.1", server.Port(), second);
    server.Accept();
    ASSERT_TRUE(PumpUntil([&] { return !second.log.empty(); }));
    EXPECT_GT(bench::OpenHandles(GetCurrentProcessId()), before) << "a connection holds handles while open";
    server.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { return second.log.back() == "closed"; }));
    // Other handles of the process may come and go meanwhile (Wine releases some a moment late):
    // the connection's own are gone when the count is back where it was.
    PumpUntil([&] { return bench::OpenHandles(GetCurrentProcessId()) <= before; }, std::chrono::seconds(5));
    EXPECT_EQ(bench::OpenHandles(GetCurrentProcessId()), before);
}

// The reader waits for room while a flood fills its queue and the GUI thread handles nothing:
// Disconnect still returns, and nothing of the connection arrives after it.
TEST(TcpLinkSeam, DisconnectReturnsWhileTheReaderWaitsForRoom) {
    Recorder recorder;
    OpenLink open(recorder);
    open.server.StartFlood();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (open.link.QueuedBytes() < win32::Win32TcpLink::kMostQueuedBytes && std::chrono::steady_clock::now() < until) {
        Sleep(5);
    }
    ASSERT_GE(open.link.QueuedBytes(), win32::Win32TcpLink::kMostQueuedBytes);
    // A Disconnect that hangs is failed by the test's own time limit.
    open.link.Disconnect();
    PumpUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_EQ(recorder.received.size(), 0u);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"connected"});
}

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

// This process's Linux pid: the Wine process of this prefix that runs this program's file. (Wine
// opens files in the wineserver, so /proc/self would be the wineserver's.) Matched by the file's name,
// not by bench::UnixPidOf's Windows path: started by `wine`, the driver shows the Unix path it was given.
std::wstring OwnUnixPid() {
    wchar_t path[MAX_PATH]{}, prefix[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    std::string name = Narrow(path);
    name = name.substr(name.find_last_of("\\/") + 1);
    const std::string wantedPrefix = "WINEPREFIX=" + Narrow(prefix) + '\0';
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    std::wstring found;
    do {
        const std::wstring pid = entry.cFileName;
        if (pid.empty() || !iswdigit(pid[0])) continue;
        std::string program = bench::ReadAll(L"Z:\\proc\\" + pid + L"\\cmdline");
        program = program.substr(0, program.find('\0'));
        if (program.size() < name.size() || _stricmp(program.c_str() + program.size() - name.size(), name.c_str()) != 0) {
            continue;
        }
        if (bench::ReadAll(L"Z:\\proc\\" + pid + L"\\environ").find(wantedPrefix) != std::string::npos) found = pid;
    } while (found.empty() && FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

// How often the process's threads but the main one (this test's) have gone to sleep and woken, and
// how many threads were counted.
struct Wakeups {
    long count = 0;
    int threads = 0;
    std::string each;
};
// Under Wine each Windows thread is a Linux task: what Linux counts of it, read through the Z: drive.
Wakeups ThreadWakeups() {
    Wakeups wakeups;
    const std::wstring pid = OwnUnixPid();
    const std::wstring tasks = L"Z:\\proc\\" + pid + L"\\task\\";
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((tasks + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return wakeups;
    do {
        const std::wstring task = entry.cFileName;
        if (task.empty() || task[0] == L'.' || task == pid) continue;  // the calling thread
        const std::string status = bench::ReadAll(tasks + task + L"\\status");
        ++wakeups.threads;
        wakeups.each += " " + Narrow(task) + ":";
        for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
            const std::size_t at = status.find(key);
            if (at != std::string::npos) {
                const long n = std::strtol(status.c_str() + at + std::strlen(key), nullptr, 10);
                wakeups.count += n;
                wakeups.each += std::to_string(n) + ",";
            }
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return wakeups;
}

// A connected link with nothing to do sleeps until its socket, a send or a stop wakes it.
TEST(TcpLinkSeam, AnIdleConnectionWakesNothing) {
    Recorder recorder;
    OpenLink open(recorder);
    open.server.Send("last words before the quiet");
    ASSERT_TRUE(PumpUntil([&] { return recorder.received == "last words before the quiet"; }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));  // the link's last batch timer ends
    const Wakeups before = ThreadWakeups();
    ASSERT_GT(before.threads, 0) << "the reader's thread must be counted";
    Sleep(3000);
    // A reader that looked every tenth of a second would have woken thirty times.
    const Wakeups after = ThreadWakeups();
    EXPECT_LT(after.count - before.count, 6) << before.each << " /" << after.each;
}

}  // namespace
}  // namespace corvane
