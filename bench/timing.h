// Best-of-rounds timing that alternates the sides of a comparison, on a shared and noisy machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

namespace bench {

// Keeps the compiler from dropping a copy whose result nobody reads.
inline void Touch(const void* data) { asm volatile("" : : "r"(data) : "memory"); }

// One side of a comparison; called with the run's index within its round.
using Run = std::function<void(int)>;

// Untimed, before each side's runs of a round: puts back what the runs changed.
using Prepare = std::function<void(std::size_t side)>;

// Seconds per run of each side. Every round times `runs` calls of each side, and the sides take
// turns at going first, so that neither always runs in the other's wake. Noise only ever adds
// time, so the best round of each side is the one that counts.
inline std::vector<double> BestOfAlternating(const std::vector<Run>& sides, int rounds, int runs,
                                             const Prepare& prepare = {}) {
    std::vector<double> best(sides.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            const std::size_t side = round % 2 == 0 ? turn : sides.size() - 1 - turn;
            if (prepare) prepare(side);
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < runs; ++i) sides[side](i);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best[side] = std::min(best[side], took.count() / runs);
        }
    }
    return best;
}

}  // namespace bench
