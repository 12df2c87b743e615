// What keeping the entry through a crash costs the listener's thread per field change under Wine: the
// keeper's change (the state posted to its worker thread) next to the same state written and flushed
// right there, and next to no keeper at all. Each change is timed alone; the sides take turns.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/entry_keeper.h"
#include "app/entry_state_file.h"
#include "entry_in_memory.h"
#include "platform/win32/win32_background_job.h"
#include "platform/win32/win32_file_store.h"
#include "platform/win32/win32_utc_clock.h"
#include "report.h"

namespace {

constexpr int kRounds = 10;
constexpr int kChanges = 200;  // per side and round
// The cheapest keystroke's push to the logger in RESULTS.md is 1.08 ms: the keeper may add a twentieth.
constexpr double kGoalMs = 0.054;

std::u16string FreshFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"corvane-keeper-bench-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring withSeparator = folder + L"\\";
    return std::u16string(withSeparator.begin(), withSeparator.end());
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

}  // namespace

int main() {
    using corvane::entry::EntryTexts;
    const std::u16string folder = FreshFolder();
    corvane::win32::Win32FileStore files;
    corvane::win32::Win32UtcClock clock;
    bench::NoMessageBoxes boxes;
    corvane::win32::Win32BackgroundJob background;
    corvane::app::EntryKeeper keeper(files, background, clock, boxes);
    keeper.Start(folder);
    corvane::entry::EntryRecord none;
    corvane::win32::Win32FileStore direct;
    std::uint64_t sequence = 1'000'000;

    // A callsign typed letter by letter, over and over.
    const std::u16string call = u"DL1ABC/P";
    const auto textsOf = [&](int change) {
        return EntryTexts{call.substr(0, 1 + change % call.size()), u"599", u"OK1XYZ", u"012"};
    };
    const std::vector<std::function<void(int)>> sides = {
        [&](int change) { keeper.EntryChanged(corvane::fields::Field::CallHRD, textsOf(change)); },
        [&](int change) {
            corvane::app::WriteEntryState(direct, folder + u"direct-", {++sequence, false, textsOf(change)});
        },
        [&](int change) { none.EntryChanged(corvane::fields::Field::CallHRD, textsOf(change)); },
    };
    std::vector<std::vector<double>> times(sides.size());
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            const std::size_t side = (turn + round) % sides.size();
            for (int change = 0; change < kChanges; ++change) {
                const auto start = std::chrono::steady_clock::now();
                sides[side](change);
                times[side].push_back(Ms(std::chrono::steady_clock::now() - start));
                // A typist's pace is far slower than this loop; the worker is given the gap it would have.
                if (side == 0) Sleep(1);
            }
            background.Finish();
        }
    }
    const char* names[] = {"keeper (posted)", "written and flushed here", "no keeper"};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        char line[200];
        std::snprintf(line, sizeof line, "%s: median %.4f ms, 90th percentile %.4f ms, longest %.3f ms", names[side],
                      Percentile(times[side], 0.5), Percentile(times[side], 0.9), Percentile(times[side], 1.0));
        bench::Note(line);
    }
    const double added = Percentile(times[0], 0.5) - Percentile(times[2], 0.5);
    char corvane[64], floor[64];
    std::snprintf(corvane, sizeof corvane, "+%.4f ms", added);
    std::snprintf(floor, sizeof floor, "%.4f ms (written here)", Percentile(times[1], 0.5));
    bench::Print({"Field change kept for a crash, listener's thread, median (Wine)", corvane, floor, "-",
                  "<= 0.054 ms added", added <= kGoalMs});
    return 0;
}
