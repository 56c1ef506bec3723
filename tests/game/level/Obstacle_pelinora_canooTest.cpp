/*
 * Drives a pursuing obstacle one update at a time against a probe fish and checks its states,
 * position, cues and messages to the fish. She waits 16 tiles behind the fish, closes to 8, then
 * cycles through rowing, raising the net, swinging it and recovering. A catch holds her in place,
 * and a request to leave sends her back out to 16 tiles. The tests share the fixture's controller,
 * fish, cue list and queued draws, and most positions are measured from kFish.
 */
#include "game/level/Obstacle_pelinora_canoo.h"

#include <gtest/gtest.h>

#include "game/menus/EntityTutorialArrow.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/level/ChaserTestSupport.h"

namespace {

using OT = OBSTACLES_TYPES;
using A = ANIMATIONS;
using Canoo = Obstacle_pelinora_canoo;

const SOUND_ID kRowing = 64;
const SOUND_ID kTaunt = 30;
const SOUND_ID kSwipe = 1;
const SOUND_ID kAfter = 40;

class CanooTest : public ChaserTest {
protected:
    void SetUp() override {
        ChaserTest::SetUp();
        fish->stand(kFish);
    }
    // The point asked for is far from the fish on purpose: the tests expect her 16 tiles behind
    // the fish, so the spawn point does not decide her place.
    Canoo* make() { return create<Canoo>(OT::OBSTACLES_PELINORA_CANOO, eng::Point(500, 5000)); }
    // Waiting and moving in.
    Canoo* makeAttacking() {
        Canoo* c = make();
        // 92 updates of waiting and 16 of moving in end in ATTACKING. The first attack phase opens
        // only on the next update, which is why callers step once more before counting.
        step(92 + 16);
        return c;
    }
    // Steps until the phase changes; the number of updates it took.
    int stepsUntilPhaseLeaves(Canoo* c, int phase, int limit = 400) {
        int n = 0;
        // The limit ends the loop if a phase never changes; the result is then 400, which matches
        // none of the expected lengths. The update that changes the phase is counted.
        while (c->getAttackPhase() == phase && n < limit) {
            step();
            ++n;
        }
        return n;
    }
    eng::Point at(Canoo* c) { return c->getSprite()->getPosition(); }
    static int prompts() { return entitiesOf<EntityTutorialArrow>(); }

    const eng::Point kFish = eng::Point(100, 1000);
};

// Counted from creation, the taunt comes on update 60, she still waits after 91, starts moving on
// 92, is still moving after 107 and arrives on 108.
TEST_F(CanooTest, WaitsBehindTheFishTauntsThenMovesInOver16Updates) {
    Canoo* c = make();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(chaserLives());
    EXPECT_EQ(at(c), kFish + eng::Point(0, -16 * tile()));
    EXPECT_EQ(c->getSprite()->getAnchorPoint(), eng::Point(0.5f, 0.f));
    EXPECT_EQ(c->getAnimation(), A::ANI_PELINORA_CANOE);
    EXPECT_FLOAT_EQ(lookAt(), 0.25f);
    EXPECT_EQ(cues(), std::vector<SOUND_ID>{kRowing});

    step(59);
    EXPECT_EQ(cues().size(), 1u);
    step();
    EXPECT_EQ(cues(), (std::vector<SOUND_ID>{kRowing, kTaunt}));
    step(31);
    EXPECT_EQ(c->getState(), Canoo::WAITING);
    EXPECT_EQ(at(c), kFish + eng::Point(0, -16 * tile())); // she waits where she was made
    step();
    EXPECT_EQ(c->getState(), Canoo::MOVING_IN);
    step(15);
    EXPECT_EQ(c->getState(), Canoo::MOVING_IN);
    EXPECT_GT(kFish.y - at(c).y, 8 * tile());
    step();
    EXPECT_EQ(c->getState(), Canoo::ATTACKING);
    EXPECT_FLOAT_EQ(at(c).y, kFish.y - 8 * tile());
    // The fish hears this once for each update so far, waiting included: 59 + 1 + 31 + 1 + 15 + 1
    // = 108.
    EXPECT_EQ(fish->told("ntf_pelinora_canoo_active"), 92 + 16);
}

TEST_F(CanooTest, ItsXEasesTowardsTheFish) {
    Canoo* c = make();
    fish->stand(kFish + eng::Point(200, 0));
    step(93);
    // A twentieth of the 200 gap is covered, so x goes from 100 to 110. The 92 updates before it
    // left her where she was made, although the fish had already moved.
    EXPECT_FLOAT_EQ(at(c).x, kFish.x + 200.f * 0.05f); // the first update that places her
    step(200);
    EXPECT_NEAR(at(c).x, kFish.x + 200.f, 1.f);
}

TEST_F(CanooTest, TheRowingPauseFollowsTheDraw) {
    struct Case {
        uint32_t draw;
        int updates; // the pause, + 2
    };
    // Less the 2 extra updates, draw 0 gives a pause of 80, 50 gives 140 and 99 gives 199, about
    // 1.2 updates for each unit drawn. 1099 must act like 99, so large draws wrap round.
    for (const Case& k : {Case{0, 82}, Case{99, 201}, Case{1099, 201}, Case{50, 142}}) {
        Canoo* c = makeAttacking();
        // Queued before the update that opens ROWING, the phase whose length it sets.
        draws = {k.draw};
        step();
        ASSERT_EQ(c->getAttackPhase(), Canoo::ROWING);
        EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::ROWING), k.updates) << k.draw;
        // While one chaser lives no other can be created, so the next case needs this one gone.
        controller->request_destroyAllObstacles();
    }
}

TEST_F(CanooTest, AMissedStrikeIsFollowedByRecoveryAndANewCycle) {
    Canoo* c = makeAttacking();
    // One draw is used for each cycle: 0 makes the first rowing last 82 updates, 99 the second
    // 201.
    draws = {0, 99};
    step();
    EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::ROWING), 82);
    EXPECT_EQ(c->getAttackPhase(), Canoo::NET_RAISED);
    EXPECT_EQ(c->getAnimation(), A::ANI_PELINORA_CANOE_AIM);
    EXPECT_EQ(prompts(), 1);
    const size_t cuesBefore = cues().size();

    EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::NET_RAISED), 42);
    EXPECT_EQ(c->getAnimation(), A::ANI_PELINORA_CANOE_THROW);
    EXPECT_EQ(cues().size(), cuesBefore + 1);
    EXPECT_EQ(cues().back(), kSwipe);
    // Swinging does not yet reach the fish; the strike is told when NET_SWUNG ends, 22 updates
    // later.
    EXPECT_EQ(fish->told("ntf_pelinora_cannoo_attack"), 0);

    EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::NET_SWUNG), 22);
    EXPECT_EQ(fish->told("ntf_pelinora_cannoo_attack"), 1);
    EXPECT_EQ(c->getAttackPhase(), Canoo::RECOVERING);
    EXPECT_EQ(c->getState(), Canoo::ATTACKING);

    EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::RECOVERING), 22);
    EXPECT_EQ(c->getAnimation(), A::ANI_PELINORA_CANOE);
    step();
    EXPECT_EQ(c->getAttackPhase(), Canoo::ROWING);
    EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::ROWING), 201); // the second draw
    EXPECT_EQ(prompts(), 2);
}

TEST_F(CanooTest, ACaughtFishHoldsHerUntilARevivalSendsHerAway) {
    Canoo* c = makeAttacking();
    // The probe's answer to the strike decides the branch: true leads to CAUGHT_FISH, while
    // without it the same strike ends in RECOVERING.
    fish->answerNet(true);
    step();
    stepsUntilPhaseLeaves(c, Canoo::ROWING);
    stepsUntilPhaseLeaves(c, Canoo::NET_RAISED);
    stepsUntilPhaseLeaves(c, Canoo::NET_SWUNG);
    EXPECT_EQ(c->getAttackPhase(), Canoo::CAUGHT_FISH);
    EXPECT_EQ(c->getState(), Canoo::CAUGHT);
    const eng::Point held = at(c);
    // Moving the fish shows that her place no longer follows it once she holds a catch.
    fish->stand(kFish + eng::Point(0, 300));
    step(500);
    EXPECT_EQ(at(c), held); // she stops where she is
    EXPECT_FALSE(c->readyToDie());
    EXPECT_EQ(fish->told("ntf_pelinora_cannoo_attack"), 1);

    // Back at kFish, so that the final distance of 16 tiles can be measured from the constant.
    fish->stand(kFish);
    controller->hack_tell_pelinora_to_go_away();
    EXPECT_EQ(c->getState(), Canoo::FALLING_BACK);
    EXPECT_FLOAT_EQ(lookAt(), 0.075f);
    step(16);
    EXPECT_EQ(c->getState(), Canoo::FINISHED);
    EXPECT_FLOAT_EQ(at(c).y, kFish.y - 16 * tile());
    EXPECT_EQ(cues().back(), kAfter);
    // Reaching FINISHED does not remove her; the controller does so on the following update.
    step();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
    EXPECT_FALSE(chaserLives());
    EXPECT_EQ(fish->told("ntf_pelinora_canoo_disappeared"), 1);
}

// The request leaves the running phase alone. The net is still raised, swung and recovered from,
// and only the update that would open the next ROWING turns her to FALLING_BACK.
TEST_F(CanooTest, SentAwayDuringACycleSheStrikesFirstThenFallsBack) {
    Canoo* c = makeAttacking();
    step();
    stepsUntilPhaseLeaves(c, Canoo::ROWING);
    c->request_goDie();
    EXPECT_EQ(c->getAttackPhase(), Canoo::NET_RAISED);
    stepsUntilPhaseLeaves(c, Canoo::NET_RAISED);
    stepsUntilPhaseLeaves(c, Canoo::NET_SWUNG);
    EXPECT_EQ(fish->told("ntf_pelinora_cannoo_attack"), 1);
    EXPECT_EQ(c->getState(), Canoo::ATTACKING);
    EXPECT_EQ(stepsUntilPhaseLeaves(c, Canoo::RECOVERING), 22);
    step();
    EXPECT_EQ(c->getState(), Canoo::FALLING_BACK);
    EXPECT_FLOAT_EQ(lookAt(), 0.075f);
    step(15);
    EXPECT_EQ(c->getState(), Canoo::FALLING_BACK);
    step();
    EXPECT_EQ(c->getState(), Canoo::FINISHED);
    EXPECT_EQ(cues().back(), kAfter);
    EXPECT_TRUE(c->readyToDie());
}

TEST_F(CanooTest, SentAwayWhileMovingInSheReachesHerPlaceAndFallsBackAtOnce) {
    Canoo* c = make();
    step(92 + 5);
    c->request_goDie();
    // 92 + 5 + 11 = 108, the usual arrival update, so the request does not shorten the approach.
    step(11);
    EXPECT_EQ(c->getState(), Canoo::ATTACKING);
    EXPECT_FLOAT_EQ(at(c).y, kFish.y - 8 * tile());
    step();
    EXPECT_EQ(c->getState(), Canoo::FALLING_BACK);
    EXPECT_FLOAT_EQ(at(c).y, kFish.y - 8 * tile());
    step(16);
    EXPECT_EQ(c->getState(), Canoo::FINISHED);
    EXPECT_EQ(fish->told("ntf_pelinora_cannoo_attack"), 0);
}

// Falling back takes 16 updates and keeps its progress through the second request. After 6 of them
// she is put back at 8 tiles for one update, then needs only the remaining 10: still falling after
// 9, finished on the tenth.
TEST_F(CanooTest, SentAwayAgainWhileFallingBackSheSpendsOneUpdateAtHerPlace) {
    Canoo* c = make();
    step(92);
    c->request_goDie();
    step(16 + 1 + 6);
    ASSERT_EQ(c->getState(), Canoo::FALLING_BACK);
    EXPECT_LT(at(c).y, kFish.y - 8 * tile());
    c->request_goDie();
    EXPECT_EQ(c->getState(), Canoo::ATTACKING);
    step();
    EXPECT_FLOAT_EQ(at(c).y, kFish.y - 8 * tile());
    EXPECT_EQ(c->getState(), Canoo::FALLING_BACK);
    step(16 - 6 - 1);
    EXPECT_EQ(c->getState(), Canoo::FALLING_BACK);
    step();
    EXPECT_EQ(c->getState(), Canoo::FINISHED);
    // Finished, she ignores a last call.
    c->request_goDie();
    EXPECT_EQ(c->getState(), Canoo::FINISHED);
}

// The refusal covers other chaser kinds too, and ends as soon as the living one is destroyed.
TEST_F(CanooTest, OnlyOneChaserAtATime) {
    make();
    EXPECT_EQ(create<Obstacle>(OT::OBSTACLES_PELINORA_CANOO), nullptr);
    EXPECT_EQ(create<Obstacle>(OT::OBSTACLES_PELINORA_RUN_1), nullptr);
    controller->request_destroyAllObstacles();
    EXPECT_FALSE(chaserLives());
    EXPECT_NE(make(), nullptr);
}

} // namespace
