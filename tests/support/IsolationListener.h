#pragma once
#include <gtest/gtest.h>

// After every test: fails the test when it left a game singleton alive (and deletes what it left, so
// that the tests after it start clean), then forgets what the process kept from it: the values kept
// for a launch, the engine's counters, the GUI skin and the engine's frames and textures.
class IsolationListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
