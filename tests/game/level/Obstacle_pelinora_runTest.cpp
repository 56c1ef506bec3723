/*
 * Checks an obstacle that overtakes the fish from 10 tiles behind, keeps 6 tiles ahead, and falls
 * when sent away. While running, her y follows the fish and her x stays at the spawn point; once
 * fallen she stays put until the view has left her behind. Her particle holder is shared with the
 * particle controller: she owns it while running, lets it go on falling or on removal, and the
 * controller deletes it later in its own update.
 */
#include "game/level/Obstacle_pelinora_run.h"

#include <gtest/gtest.h>

#include "game/level/ParticleSys.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/level/ChaserTestSupport.h"

namespace {

using OT = OBSTACLES_TYPES;
using A = ANIMATIONS;
using Runner = Obstacle_pelinora_run;

const SOUND_ID kRunning = 65;
const SOUND_ID kFalling = 42; // both voices' falling lines begin with it
const SOUND_ID kFallingSound = 53;
const SOUND_ID kVoice2 = 30;

class RunTest : public ChaserTest {
protected:
    void SetUp() override {
        ChaserTest::SetUp();
        fish->stand(kFish);
    }
    // Only the x of this point counts. The y of 7777 is replaced on the first update by a place
    // relative to the fish.
    Runner* make(OT::OBSTACLES_TYPE type = OT::OBSTACLES_PELINORA_RUN_1) { return create<Runner>(type, eng::Point(40, 7777)); }
    eng::Point at(Runner* r) { return r->getSprite()->getPosition(); }
    size_t holders() { return ParticleController2::I()->getSystems().size(); }

    const eng::Point kFish = eng::Point(100, 1000);
};

// 1 + 29 + 284 = 314 updates still catch up and the 315th changes the state; the exact place 6
// tiles ahead is checked one update later. With the last step that makes 317, the number of times
// the fish was told.
TEST_F(RunTest, SheCatchesUpFromBehindIn315UpdatesThenKeepsAhead) {
    Runner* r = make();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(chaserLives());
    EXPECT_EQ(r->getSprite()->getAnchorPoint(), eng::Point(0.5f, 1.f));
    EXPECT_EQ(r->getAnimation(), A::ANI_PELINORA_RUN);
    EXPECT_EQ(cues(), std::vector<SOUND_ID>{kRunning});
    step();
    EXPECT_FLOAT_EQ(at(r).x, 40.f); // the spawn point's x
    EXPECT_NEAR(at(r).y, kFish.y - 10 * tile(), 0.1f);
    step(29);
    EXPECT_LT(at(r).y, kFish.y); // the gain grows slowly from 0
    step(284);
    EXPECT_EQ(r->getState(), Runner::CATCHING_UP);
    step();
    EXPECT_EQ(r->getState(), Runner::RUNNING_AHEAD);
    step();
    EXPECT_FLOAT_EQ(at(r).y, kFish.y + 6 * tile());
    fish->stand(kFish + eng::Point(0, 500));
    step();
    EXPECT_FLOAT_EQ(at(r).y, kFish.y + 500 + 6 * tile());
    EXPECT_FLOAT_EQ(at(r).x, 40.f);
    EXPECT_EQ(fish->told("ntf_pelinora_run_active"), 317);
}

TEST_F(RunTest, HerParticleHolderStaysOwnedWhileSheRuns) {
    Runner* r = make();
    ParticleSys* mine = r->getParticles();
    ASSERT_NE(mine, nullptr);
    // The newest holder stands last in the list, which ties hers to the one just registered.
    EXPECT_EQ(ParticleController2::I()->getSystems().back(), mine);
    step(400);
    EXPECT_FALSE(mine->done()); // still owned
}

TEST_F(RunTest, EachVoiceCallsOutOnThe60thUpdate) {
    struct Case {
        OT::OBSTACLES_TYPE type;
        int voice;
        std::vector<SOUND_ID> calls;
    };
    // Voice 1 adds no cue on update 60, so its list stays at the running sound; voice 2 adds one.
    for (const Case& c : {Case{OT::OBSTACLES_PELINORA_RUN_1, 1, {kRunning}}, Case{OT::OBSTACLES_PELINORA_RUN_2, 2, {kRunning, kVoice2}}}) {
        Runner* r = make(c.type);
        EXPECT_EQ(r->getVoice(), c.voice);
        step(59);
        EXPECT_EQ(cues().size(), 1u);
        step();
        EXPECT_EQ(cues(), c.calls) << c.voice;
        controller->request_destroyAllObstacles();
        delete sound;
        // A new probe empties the cue list, so the second voice is not counted on top of the
        // first.
        sound = new ChaserCueProbe();
        delete PelinoraTalk::existing(); // her call's cooldown would silence the next one
    }
}

TEST_F(RunTest, SentAwayWhileCatchingUpSheIsAheadOnTheNextUpdateAndFallsThere) {
    Runner* r = make();
    step(50);
    const size_t before = holders();
    // Kept now because getParticles() returns null once she has fallen, and the old holder still
    // has to be checked.
    ParticleSys* running = r->getParticles();
    r->request_goDie();
    // The request skips what is left of the 315 updates, 265 here, but placing her ahead and the
    // fall wait for the next update.
    EXPECT_EQ(r->getState(), Runner::RUNNING_AHEAD);
    step();
    EXPECT_FLOAT_EQ(at(r).y, kFish.y + 6 * tile());
    EXPECT_EQ(r->getState(), Runner::FALLEN);
    EXPECT_EQ(r->getAnimation(), A::ANI_PELINORA_FALL);
    EXPECT_EQ(r->getParticles(), nullptr);
    EXPECT_TRUE(running->done()); // let go, for the controller to delete
    // The running holder is done but still listed, as the particle controller has not updated
    // since; the fall's effect is therefore one more, not a replacement.
    EXPECT_EQ(holders(), before + 1); // the fall's effect
    EXPECT_EQ(cues(), (std::vector<SOUND_ID>{kRunning, kFalling, kFallingSound}));

    fish->stand(kFish + eng::Point(0, 900));
    step(30);
    EXPECT_FLOAT_EQ(at(r).y, kFish.y + 6 * tile()); // she stays down
}

TEST_F(RunTest, AFallenRunnerIgnoresBeingSentAwayAgain) {
    Runner* r = make();
    // Well past the 315 updates of catching up, so this fall starts from running ahead.
    step(400);
    controller->hack_tell_pelinora_to_go_away();
    step();
    ASSERT_EQ(r->getState(), Runner::FALLEN);
    const size_t cuesAfterFall = cues().size();
    const eng::Point fell = at(r);
    fish->stand(kFish + eng::Point(0, 300));
    for (int i = 0; i < 3; ++i) {
        controller->hack_tell_pelinora_to_go_away();
        EXPECT_EQ(r->getState(), Runner::FALLEN);
        step(10);
    }
    EXPECT_EQ(at(r), fell);
    EXPECT_EQ(cues().size(), cuesAfterFall);
}

TEST_F(RunTest, SheLeavesOnceBelowTheViewAndHerHolderIsLetGoOnce) {
    Runner* r = make();
    step(20);
    r->request_goDie();
    step();
    // The particle controller deletes the holder she let go.
    for (int i = 0; i < 5; ++i) ParticleController2::I()->update();
    step(50);
    EXPECT_EQ(r->getState(), Runner::FALLEN);
    EXPECT_EQ(controller->getNumberOfObstacles(), 1);
    moveCamera(3000.f);
    step();
    EXPECT_EQ(r->getState(), Runner::FINISHED);
    // FINISHED lasts one update before the controller removes her.
    step();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
    EXPECT_FALSE(chaserLives());
    EXPECT_EQ(fish->told("ntf_pelinora_run_disappeared"), 1);
}

TEST_F(RunTest, ARunnerRemovedBeforeSheFellLetsHerHolderGo) {
    Runner* r = make();
    ParticleSys* running = r->getParticles();
    step(5);
    controller->request_destroyAllObstacles();
    // The holder can still be read because only the particle controller's update deletes it, and
    // none has run since she was removed.
    EXPECT_TRUE(running->done());
    EXPECT_FALSE(chaserLives());
}

} // namespace
