// For targets over the test fakes: a fake reports a misuse through GoogleTest, and outside a test
// that must stop the run, so libFuzzer records the input.
#pragma once

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GTEST_FLAG_SET(throw_on_failure, true);
    return 0;
}
