// The benchmarks run the test driver's helpers outside any test: a program they start joins no
// test's job (the benchmark ends what it started itself).
#include "test_bounds.h"

namespace e2e {

bool JoinTestJob(HANDLE) { return false; }

}  // namespace e2e
