/*
 * Checks that requested effects wait in a queue until update(), then start once each, in the order
 * asked and at their own pitch. The fixture starts the sound for each test, and the recorder's
 * calls show what was played. The singleton is deleted after each test, so a queue left by one
 * does not reach the next.
 */
#include "game/core/AndroidSoundFix.h"

#include <gtest/gtest.h>

#include "game/core/SoundController.h"
#include "tests/game/core/SoundFixture.h"

namespace {

class AndroidSoundFixTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        startSound();
    }
    void TearDown() override {
        delete AndroidSoundFix::existing();
        SoundFixture::TearDown();
    }
};

TEST_F(AndroidSoundFixTest, AnEmptyQueuePlaysNothing) {
    for (int i = 0; i < 3; ++i) AndroidSoundFix::I()->update();
    EXPECT_TRUE(played().empty());
}

TEST_F(AndroidSoundFixTest, EffectsPlayAtTheNextUpdateInTheirOrderAndPitch) {
    AndroidSoundFix* fix = AndroidSoundFix::I();
    fix->request_playSound(68, 1.5f);
    fix->request_playSound(72, 0.75f);
    EXPECT_TRUE(played().empty()) << "held back until the frame's update";
    // Stops here on a wrong size, since the lines below index the queue.
    ASSERT_EQ(fix->getQueue().size(), 2u);
    EXPECT_EQ(fix->getQueue()[1].id, 72);
    EXPECT_EQ(fix->getQueue()[1].pitch, 0.75f);
    EXPECT_EQ(fix->getQueue()[1].updatesWaited, 0);

    fix->update();
    const std::vector<snd::Recorder::Call> starts = recorder()->callsOf(snd::Recorder::Call::StartEffect);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].fileName(), SoundController::getFileName(68));
    EXPECT_EQ(starts[0].params.pitch, 1.5f);
    EXPECT_FALSE(starts[0].params.loop);
    EXPECT_EQ(starts[1].fileName(), SoundController::getFileName(72));
    EXPECT_EQ(starts[1].params.pitch, 0.75f);
    EXPECT_TRUE(fix->getQueue().empty());

    // A second update with nothing new requested must add no start.
    fix->update();
    EXPECT_EQ(played().size(), 2u) << "each plays once";
}

} // namespace
