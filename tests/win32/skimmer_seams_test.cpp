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
#include "win32/loopback_server.h"
#include "win32/pump_messages.h"
#include "win32/process_figures.h"

namespace corvane {
namespace {

// A copy of this program under a name no other process has (another suite of this driver may run
// beside this one), started suspended: it shows in the process list and does nothing.
class UniquelyNamedProcess {
public:
    UniquelyNamedProcess() {
        wchar_t self[MAX_PATH]{}, folder[MAX_PATH]{};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        GetTempPathW(MAX_PATH, folder);
        const std::wstring name = L"seam-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(GetTickCount64()) + L".exe";
        path_ = std::wstring(folder) + name;
        name_ = std::u16string(name.begin(), name.end());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + path_ + L"\"";
        if (CopyFileW(self, path_.c_str(), FALSE)) {
            CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                           nullptr, &startup, &process_);
        }
    }
    ~UniquelyNamedProcess() {
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 0);
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        DeleteFileW(path_.c_str());
    }
    UniquelyNamedProcess(const UniquelyNamedProcess&) = delete;
    UniquelyNamedProcess& operator=(const UniquelyNamedProcess&) = delete;
    const std::u16string& Name() const { return name_; }
    DWORD Id() const { return process_.dwProcessId; }

private:
    std::wstring path_;
    std::u16string name_;
    PROCESS_INFORMATION process_{};
};

TEST(ProcessListSeam, FindsAProgramByItsExactFileNameOnly) {
    win32::Win32ProcessList processes;
    const UniquelyNamedProcess program;
    ASSERT_NE(program.Id(), 0u) << "the copy of this program did not start";
    const std::u16string& name = program.Name();
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, name), program.Id());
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
    // Wine releases some handles a moment late: a leak is a count that stays up.
    const auto settled = [&] { return bench::OpenHandles(GetCurrentProcessId()) < before + 10; };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!settled() && std::chrono::steady_clock::now() < until) Sleep(20);
    EXPECT_LT(bench::OpenHandles(GetCurrentProcessId()), before + 10);
}

struct Recorder : platform::TcpLinkEvents {
    void OnConnected() override { log.push_back("connected"); }
    void OnConnectFailed() override { log.push_back("failed"); }
    void OnReceived(std::span<const std::uint8_t> bytes) override { received.append(bytes.begin(), bytes.end()); }
    void OnClosedByPeer() override { log.push_back("closed"); }
    void OnPeerStoppedReading() override { log.push_back("stopped reading"); }
    std::vector<std::string> log;
    std::string received;
};

constexpr UINT kPumpedPast = WM_APP + 8;

// Absence proven: whatever the link posted or timed before this call has been handled when it
// returns, since a message posted now comes after every message posted before it, and two ticks of a
// timer as short as the link's own batch timer after that timer's tick.
void PumpPastWhatWasQueued() {
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, nullptr);
    PostThreadMessageW(GetCurrentThreadId(), kPumpedPast, 0, 0);
    bool posted = false;
    int ticks = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(posted && ticks >= 2) && std::chrono::steady_clock::now() < until) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!msg.hwnd && msg.message == kPumpedPast) posted = true;
            else if (!msg.hwnd && msg.message == WM_TIMER && msg.wParam == timer) ticks += posted ? 1 : 0;
            else DispatchMessageW(&msg);
        }
    }
    KillTimer(nullptr, timer);
    EXPECT_TRUE(posted && ticks >= 2) << "the message loop did not come round";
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

// Once the peer's close is told, the connection holds no handle: not its socket, not its thread.
// Counted over several connections, each closed by the peer: Wine releases other handles of the
// process late, now and then one of them seconds late (seen on a loaded machine), which a single
// count would take for the connection's own; a connection that kept one would add one each time.
TEST(TcpLinkSeam, APeerCloseReleasesTheSocketAndTheThreadAtOnce) {
    constexpr int kConnections = 6;
    const auto handles = [] { return bench::OpenHandles(GetCurrentProcessId()); };
    LoopbackServer server;
    win32::Win32TcpLink link;
    Recorder recorders[kConnections];
    long afterClose[kConnections] = {};
    for (int i = 0; i < kConnections; ++i) {
        Recorder& recorder = recorders[i];
        const long before = handles();
        ASSERT_GT(before, 0);
        link.Connect(u"127.0.0.1", server.Port(), recorder);
        server.Accept();
        ASSERT_TRUE(PumpUntil([&] { return !recorder.log.empty(); }));
        EXPECT_GT(handles(), before) << "a connection holds handles while open";
        server.CloseClient();
        ASSERT_TRUE(PumpUntil([&] { return recorder.log.back() == "closed"; }));
        // Released at once, give or take the late frees of others.
        PumpUntil([&] { return handles() <= before; }, std::chrono::seconds(2));
        afterClose[i] = handles();
        link.Disconnect();  // before the next Connect, as the skimmer link does; nothing left to release
    }
    // The first connection may set up what every later one uses.
    EXPECT_LT(afterClose[kConnections - 1] - afterClose[0], kConnections - 2)
        << "each connection closed by the peer left handles behind: " << afterClose[0] << " after the first, "
        << afterClose[kConnections - 1] << " after the last";
}

// The reader waits for room while a flood fills its queue and the GUI thread handles nothing:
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
    const RefusingPort refusing;
    win32::Win32TcpLink link;
    Recorder recorder;
    link.Connect(u"127.0.0.1", refusing.Port(), recorder);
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
    PumpPastWhatWasQueued();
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

// An urgent byte is data in its place in the stream: the link does not close on it. (That it does
// not wake again and again for it is measured in bench/, by tcp_link_bench.)
TEST(TcpLinkSeam, AnUrgentByteIsReadInItsPlace) {
    Recorder recorder;
    OpenLink open(recorder);
    open.server.Send("before");
    open.server.Send("!", MSG_OOB);
    open.server.Send("after");
    EXPECT_TRUE(PumpUntil([&] { return recorder.received.size() >= 12; })) << recorder.received;
    EXPECT_EQ(recorder.received, "before!after");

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
    PumpPastWhatWasQueued();
    EXPECT_EQ(recorder.received.size(), 0u);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"connected"});
}

// A peer that takes nothing: once the system's buffers and the link's bound are full, the link
// drops the connection and says why. Send never waits for the peer meanwhile.
// Last of the suite: a connection closed with megabytes unread leaves Wine a handle still open five
// seconds later, which a later test's count of handles would take for a leak of its own.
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
    PumpPastWhatWasQueued();
    EXPECT_EQ(recorder.log.size(), 2u);
}

}  // namespace
}  // namespace corvane
