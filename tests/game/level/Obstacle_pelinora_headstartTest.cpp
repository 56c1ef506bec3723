/*
 * Follows the opening scene in which an obstacle holds the hidden fish, kicks, and lets it go into
 * a boosted run. Holding and the start of the kick are counted in updates, but the kick ends when
 * its animation calls back, so the tests step until the state changes. They also check that
 * collisions go off while she holds, that the selected shop item picks the boost, and that she
 * stays until the camera has passed her.
 */
#include "game/level/Obstacle_pelinora_headstart.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level/AnimationController.h"
#include "game/run/Sphere.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/level/ChaserTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using OT = OBSTACLES_TYPES;
using A = ANIMATIONS;
using SC = TOVIK_SPECIAL_CASES;
using Headstart = Obstacle_pelinora_headstart;

const SOUND_ID kKickLine = 43;
const SOUND_ID kHit = 20;

class HeadstartTest : public ChaserTest {
protected:
    Headstart* make() { return create<Headstart>(OT::OBSTACLES_PELINORA_HEADSTART, kSpawn); }
    // Until the kick's animation has called back (at most a second), and the update that lets go.
    void stepUntilKicked(Headstart* h) {
        // The callback comes from the animation, not from a fixed count, so the loop waits for the
        // state and gives up after 60 updates; the check below then fails.
        for (int i = 0; i < 60 && h->getState() == Headstart::KICKING; ++i) step();
        EXPECT_EQ(h->getState(), Headstart::KICKED);
        step();
    }
    // Whether the fish's circle meets one laid on it.
    bool collisionsOn() {
        // Two circles of radius 10 on the same point must meet if collisions are tested at all, so
        // a miss can only mean that they are switched off.
        Sphere* mine = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(), eng::Point(), 10.f);
        Sphere* other = new Sphere(Sphere::TYPE_FIXED, eng::Point(), eng::Point(), 10.f);
        mine->setWaterType(Sphere::WT_SURFACE);
        other->setWaterType(Sphere::WT_SURFACE);
        SphereCollisionController* c = SphereCollisionController::I();
        c->add(other);
        c->setSingleCollisionSphere(mine);
        c->update();
        const bool met = other->getCollision();
        // The controller must drop its pointer before mine is deleted, or it would keep one to
        // freed memory.
        c->setSingleCollisionSphere(nullptr);
        c->remove(other);
        delete mine;
        return met;
    }

    const eng::Point kSpawn = eng::Point(300, 200);
};

// Update 1 hides the fish, HOLDING lasts through update 62, KICK shows on 63 and KICKING on 64.
// The other tests rely on this sum when they step 64 to reach the kick.
TEST_F(HeadstartTest, SheHolds62UpdatesKicksAndLetsGo) {
    Headstart* h = make();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(chaserLives());
    EXPECT_EQ(h->getSprite()->getPosition(), kSpawn);
    EXPECT_TRUE(collisionsOn());
    step();
    EXPECT_EQ(h->getState(), Headstart::HOLDING);
    EXPECT_EQ(h->getAnimation(), A::ANI_PELINORA_HEADSTART_HOLD);
    EXPECT_EQ(fish->told("hidden"), 1);
    EXPECT_FALSE(collisionsOn());
    step(61);
    EXPECT_EQ(h->getState(), Headstart::HOLDING);
    step();
    EXPECT_EQ(h->getState(), Headstart::KICK);
    EXPECT_TRUE(cues().empty());
    step();
    EXPECT_EQ(h->getState(), Headstart::KICKING);
    EXPECT_EQ(h->getAnimation(), A::ANI_PELINORA_HEADSTART_KICK);
    EXPECT_EQ(cues(), std::vector<SOUND_ID>{kKickLine});
    // The fish stays hidden through the kick and is shown only when she lets go.
    EXPECT_EQ(fish->told("shown"), 0);
    stepUntilKicked(h);
    EXPECT_EQ(h->getState(), Headstart::FINISHED);
    EXPECT_EQ(h->getAnimation(), A::ANI_PELINORA_HEADSTART_AFTER);
    EXPECT_EQ(cues(), (std::vector<SOUND_ID>{kKickLine, kHit}));
    EXPECT_EQ(fish->told("shown"), 1);
    EXPECT_EQ(fish->begun(), std::vector<SC::type>{SC::SC_HEADSTART});
}

TEST_F(HeadstartTest, TheMegaHeadStartOnlyWithItsItemSelected) {
    struct Case {
        std::vector<ShopDef::SHOP_ITEM_TYPE> selected;
        SC::type begun;
    };
    const Case cases[] = {{{}, SC::SC_HEADSTART},
                          {{ShopDef::UTILITY_HEADSTART}, SC::SC_HEADSTART},
                          {{ShopDef::UTILITY_HEADSTART_MEGA}, SC::SC_HEADSTART_MEGA}};
    for (const Case& c : cases) {
        // A new probe starts with an empty list of begun cases, so each case sees only its own
        // boost.
        delete fish;
        fish = new ChaserFishProbe();
        UtilityShopItemSelectedController2::I()->reset();
        for (ShopDef::SHOP_ITEM_TYPE item : c.selected) selectPaidUtility(item);
        Headstart* h = make();
        step(64);
        stepUntilKicked(h);
        EXPECT_EQ(fish->begun(), std::vector<SC::type>{c.begun});
        controller->request_destroyAllObstacles();
    }
}

TEST_F(HeadstartTest, SheIgnoresBeingSentAwayAndLeavesOnlyBelowTheView) {
    Headstart* h = make();
    step(30);
    h->request_goDie();
    controller->hack_tell_pelinora_to_go_away();
    EXPECT_EQ(h->getState(), Headstart::HOLDING);
    // 30 + 34 = 64, the same count as without the two requests, so neither shortened the hold.
    step(34);
    stepUntilKicked(h);
    ASSERT_EQ(h->getState(), Headstart::FINISHED);
    h->request_goDie();
    step(200);
    EXPECT_EQ(controller->getNumberOfObstacles(), 1);
    EXPECT_TRUE(chaserLives());
    // She was made at y 200; moving the camera to 1000 leaves her below the view, the one way out
    // for her here.
    moveCamera(1000.f);
    step();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
    EXPECT_FALSE(chaserLives());
}

// The kick is still running when she is deleted. The 60 frames cover the time it could take to
// call back, so a callback still bound to her would run on freed memory here.
TEST_F(HeadstartTest, RemovedDuringTheKickNoCallReachesHer) {
    Headstart* h = make();
    step(64);
    ASSERT_EQ(h->getState(), Headstart::KICKING);
    controller->request_destroyAllObstacles();
    runFrames(60);
    EXPECT_FALSE(chaserLives());
}

// With her kick's animation gone from the cache nothing would call back, and the run would wait for ever.
TEST_F(HeadstartTest, WithoutHerKickSheLetsGoAtOnceWithOneWarning) {
    // Makes sure the controller exists before the animation is taken out, so that its creation
    // cannot come after the removal.
    AnimationController::I();
    eng::AnimationRegistry::get()->remove("ANIMATION_KEY_" + std::to_string(A::ANI_PELINORA_HEADSTART_KICK));
    LogCapture log;
    Headstart* h = make();
    // Update 64 normally gives KICKING; with nothing to wait for it goes straight to KICKED, and
    // the release follows one update later as usual.
    step(64);
    ASSERT_EQ(h->getState(), Headstart::KICKED);
    step();
    EXPECT_EQ(h->getState(), Headstart::FINISHED);
    EXPECT_EQ(fish->told("shown"), 1);
    EXPECT_EQ(fish->begun(), std::vector<SC::type>{SC::SC_HEADSTART});
    long warned = 0;
    // Each comparison adds 0 or 1, so the sum is the number of lines with the warning, and a
    // repeated warning would fail the test.
    for (const std::string& line : log.texts()) warned += line.find("the kick cannot run") != std::string::npos;
    EXPECT_EQ(warned, 1);
}

} // namespace
