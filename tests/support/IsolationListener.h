#pragma once
#include <gtest/gtest.h>

// Before every test: the game's random sources start from one seed, so that a test draws the same river,
// spawns and particles whichever tests ran before it.
// After every test: fails the test when it left a game singleton alive (and deletes what it left, so
// that the tests after it start clean), then forgets what the process kept from it: the values kept
// for a launch, the engine's counters, the GUI skin and the engine's frames and textures.
class IsolationListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
