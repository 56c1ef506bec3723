#pragma once
#include <gtest/gtest.h>
#include <memory>

#include "runtime/gles/HeadlessContext.h"
#include "tests/support/TempDir.h"

// A pristine engine for one test: a view of the given size, resources from the generated
// assets, a fresh writable folder, and, when asked, a headless GL context that draws.
class EngineFixture : public ::testing::Test {
protected:
    // Again after the test's own members went, as controls among them report their end to the game's hooks.
    ~EngineFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Call from SetUp overrides or the test body before anything is drawn.
    bool startGL(int width = 64, int height = 64);
    void setViewSize(float width, float height);
    // Runs n frames of 1/60 s.
    void runFrames(int n);

    TempDir data;
    gles::HeadlessContext gl;
};
