// Entry of the seam driver: GoogleTest's own, with every test bounded in time.
#include <gtest/gtest.h>

#include "e2e/test_bounds.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    e2e::BoundEveryTest();
    return RUN_ALL_TESTS();
}
