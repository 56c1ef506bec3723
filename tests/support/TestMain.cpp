/*
 * Runs the GoogleTest suite with LiveSingletons watching and an IsolationListener appended before
 * the first test.
 */
#include <gtest/gtest.h>

#include "tests/support/IsolationListener.h"
#include "tests/support/LiveSingletons.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    LiveSingletons::watch();
    ::testing::UnitTest::GetInstance()->listeners().Append(new IsolationListener);
    return RUN_ALL_TESTS();
}
