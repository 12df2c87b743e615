// A check file made up in memory and calls typed against it through the check window's logic, each
// keystroke timed: what the check benchmarks share.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/check_file.h"
#include "check/check_loader.h"
#include "check/check_window_core.h"
#include "fakes/fake_file_stamps.h"
#include "fakes/fake_file_store.h"
#include "fakes/fake_worker.h"

namespace bench {

// A made-up MASTER.SCP: the common prefixes, an area digit and a suffix of one to three letters.
inline std::string MasterScp(std::size_t calls) {
    constexpr const char* kPrefixes[] = {"K", "W", "N", "AA", "AB", "KA", "KB", "WA", "WB", "DL", "DK", "DJ", "DF",
                                         "G", "M", "F", "I", "EA", "OH", "SM", "OK", "OM", "SP", "UA", "RA", "JA",
                                         "JH", "VE", "VA", "VK", "ZL", "PY", "LU", "9A", "S5", "YU", "HA", "OE",
                                         "ON", "PA", "LZ", "YO", "UR", "ES", "LY", "YL", "ZS", "4X", "HB", "CT"};
    std::uint32_t state = 2024;
    auto next = [&] { return (state = state * 1103515245u + 12345u) >> 8; };
    std::set<std::string> made;
    while (made.size() < calls) {
        std::string call = kPrefixes[next() % std::size(kPrefixes)];
        call += static_cast<char>('0' + next() % 10);
        const std::uint32_t letters = 1 + next() % 3;
        for (std::uint32_t i = 0; i < letters; ++i) call += static_cast<char>('A' + next() % 26);
        if (next() % 50 == 0) call += "/P";
        made.insert(call);
    }
    std::string file = "# A check file made up for the benchmark\r\n";
    for (const std::string& call : made) file += call + "\r\n";
    return file;
}

class NoFields : public corvane::fields::FieldSetter {
public:
    void SetField(corvane::fields::Field, std::u16string_view) override {}
};

struct Keystrokes {
    double slowestMs = 0, meanMs = 0;
    std::u16string slowest;
    std::size_t count = 0;
};

// Types every `every`-th call of the file, and each with its last letter changed, character by
// character as the panel reports each change; `after` runs after each keystroke, inside its time.
// A typed text's best of the rounds is its time: noise only ever adds.
inline Keystrokes TypeCalls(const std::string& file, std::size_t every, corvane::check::CheckWindowView& view,
                            const std::function<void()>& after = [] {}) {
    using Clock = std::chrono::steady_clock;
    // The check file on a disk in memory, read at once: only the lookups are left to time.
    corvane::fakes::FakeFileStore disk;
    disk.disk[u"MASTER.SCP"] = file;
    corvane::fakes::FakeFileStamps stamps(disk);
    corvane::fakes::FakeWorker worker;
    NoFields fields;
    corvane::check::CheckLoader loader(worker, stamps, disk);
    corvane::check::CheckWindowCore core(view, fields, loader);
    core.SetCheckFile(u"MASTER.SCP");
    core.Tick();
    const corvane::check::CheckFileCalls calls = corvane::check::ParseCheckFile(file);
    std::vector<std::u16string> typed;
    for (std::size_t i = 0; i < calls.calls.size(); i += every) {
        std::u16string call(calls.calls[i].begin(), calls.calls[i].end());
        typed.push_back(call);
        call.back() = call.back() == u'Q' ? u'X' : u'Q';
        typed.push_back(call);
    }
    std::map<std::u16string, double> best;
    for (int round = 0; round < 5; ++round) {
        for (const std::u16string& call : typed) {
            for (std::size_t n = 1; n <= call.size(); ++n) {
                const std::u16string_view text = std::u16string_view(call).substr(0, n);
                const auto start = Clock::now();
                core.FieldChanged(corvane::fields::Field::CallHRD, text);
                after();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                auto [at, added] = best.try_emplace(std::u16string(text), ms);
                if (!added) at->second = std::min(at->second, ms);
            }
            core.FieldChanged(corvane::fields::Field::CallHRD, u"");
            after();
        }
    }
    Keystrokes result;
    for (const auto& [text, ms] : best) {
        result.meanMs += ms;
        if (ms > result.slowestMs) {
            result.slowestMs = ms;
            result.slowest = text;
        }
    }
    result.count = best.size();
    result.meanMs /= static_cast<double>(best.size());
    return result;
}

}  // namespace bench
