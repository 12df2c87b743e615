// The benchmark programs' output: table rows and notes that scripts/bench.sh gathers into one table.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

namespace bench {

struct Row {
    std::string benchmark;
    std::string corvane;  // Corvane's figure
    std::string floor;    // what it is held against
    std::string ratio;
    std::string goal;
    bool met = false;
    // Two equal sides against each other, printed beside a goal that lies close to 1x: the spread the
    // measuring itself gives. It has no goal of its own.
    bool control = false;
};

// Tab-separated, one line each, flushed at once: a later crash must not swallow earlier rows.
inline void Print(const Row& row) {
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\t%s\n", row.benchmark.c_str(), row.corvane.c_str(), row.floor.c_str(),
                row.ratio.c_str(), row.goal.c_str(), row.control ? "-" : row.met ? "met" : "MISSED");
    std::fflush(stdout);
}

// A line of detail printed under the table.
inline void Note(const std::string& text) {
    std::printf("NOTE\t%s\n", text.c_str());
    std::fflush(stdout);
}

inline std::string Fixed(double value, int decimals, const char* unit = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f%s", decimals, value, unit);
    return text;
}

// A row that holds Corvane's time against another's: each in milliseconds followed by its label, and
// their ratio. The caller judges it (`met`): what counts beside the ratio is its own.
inline Row RatioRow(std::string benchmark, double seconds, const std::string& label, double floorSeconds,
                    const std::string& floorLabel, int decimals, std::string goal) {
    return {.benchmark = std::move(benchmark),
            .corvane = Fixed(seconds * 1e3, decimals, label.c_str()),
            .floor = Fixed(floorSeconds * 1e3, decimals, floorLabel.c_str()),
            .ratio = Fixed(seconds / floorSeconds, 2, "x"),
            .goal = std::move(goal)};
}

}  // namespace bench
