// The TCP link at rest: the CPU the process takes after an urgent byte, and how often the link's
// threads wake while a connection is idle. A busy machine moves both, so they are measured here,
// not bound in a test.
#include <winsock2.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <span>
#include <string>
#include <vector>

#include "platform/win32/win32_tcp_link.h"
#include "process_figures.h"
#include "report.h"
#include "win32/loopback_server.h"

namespace {

using corvane::LoopbackServer;

struct Recorder : corvane::platform::TcpLinkEvents {
    void OnConnected() override { connected = true; }
    void OnConnectFailed() override {}
    void OnReceived(std::span<const std::uint8_t> bytes) override { received.append(bytes.begin(), bytes.end()); }
    void OnClosedByPeer() override {}
    void OnPeerStoppedReading() override {}
    bool connected = false;
    std::string received;
};

// Runs the message loop until the condition holds or ten seconds pass.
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

double ProcessCpuMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) { return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10'000;
}

// This process's Linux pid: the Wine process of this prefix that runs this program's file. (Wine
// opens files in the wineserver, so /proc/self would be the wineserver's.) Matched by the file's name,
// not by bench::UnixPidOf's Windows path: started by `wine`, the program shows the Unix path it was
// given. scripts/bench.sh runs one program at a time, in a prefix of its own, so the name is this one's.
std::wstring OwnUnixPid() {
    wchar_t path[MAX_PATH]{}, prefix[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    std::string name = bench::Narrow(path);
    name = name.substr(name.find_last_of("\\/") + 1);
    const std::string wantedPrefix = "WINEPREFIX=" + bench::Narrow(prefix) + '\0';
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
        wakeups.each += " " + bench::Narrow(task) + ":";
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

constexpr const char* kProgram = "tcp_link_bench";

}  // namespace

int main() {
    Recorder recorder;
    LoopbackServer server;
    corvane::win32::Win32TcpLink link;
    link.Connect(u"127.0.0.1", server.Port(), recorder);
    server.Accept();
    if (!PumpUntil([&] { return recorder.connected; })) return std::fprintf(stderr, "%s: no connection\n", kProgram), 1;

    // A reader spinning on an urgent byte would take most of a core over these two seconds.
    server.Send("before");
    server.Send("!", MSG_OOB);
    server.Send("after");
    if (!PumpUntil([&] { return recorder.received.size() >= 12; })) {
        return std::fprintf(stderr, "%s: the urgent byte's data did not arrive\n", kProgram), 1;
    }
    const double cpuBefore = ProcessCpuMs();
    PumpUntil([] { return false; }, std::chrono::seconds(2));
    const double cpu = ProcessCpuMs() - cpuBefore;
    bench::Print({.benchmark = "TCP link: CPU over 2 s after an urgent byte (Wine)",
                  .corvane = bench::Fixed(cpu, 0, " ms"),
                  .floor = "-",
                  .ratio = "-",
                  .goal = "< 200 ms",
                  .met = cpu < 200});

    // An idle connection: the reader sleeps until its socket, a send or a stop wakes it.
    server.Send("last words before the quiet");
    PumpUntil([&] { return recorder.received.size() >= 12 + 27; });
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));  // the link's last batch timer ends
    const Wakeups before = ThreadWakeups();
    if (before.threads == 0) return std::fprintf(stderr, "%s: the link's threads could not be counted\n", kProgram), 1;
    Sleep(3000);
    const Wakeups after = ThreadWakeups();
    // A reader that looked every tenth of a second would have woken thirty times.
    const long woken = after.count - before.count;
    bench::Print({.benchmark = "TCP link: wake-ups of an idle connection's threads over 3 s (Wine)",
                  .corvane = std::to_string(woken),
                  .floor = "-",
                  .ratio = "-",
                  .goal = "< 6",
                  .met = woken < 6});
    bench::Note("Threads counted for the idle connection: " + std::to_string(after.threads) + " (" + after.each + " )");
    link.Disconnect();
    return 0;
}
