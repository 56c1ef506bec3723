/*
 * Hands the fish prepared contacts and checks what its after-collision step makes of them: being
 * pushed, dying, smashing the obstacle or using up a shield, and which cause, effect and death
 * sequence follow. The usual path is a contact set with touch() and then one call of
 * facade->update_afterCollision(), with no sphere pass between them; one test registers a real
 * circle and runs the pass itself. Table tests reset the facade before each row and fetch the fish
 * again, so a state begun by one row does not reach the next. Whatever a row needs, such as a
 * rocket or a dive, must begin after that reset and before the contact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/level/ParticleSys.h"
#include "game/run/TovikOverlay_destructive.h"
#include "runtime/engine/Emitter.h"
#include "tests/game/level/ObstacleTestSupport.h"
#include "tests/game/run/FacadeFixture.h"

namespace {

using OT = OBSTACLES_TYPES;
using SC = TOVIK_SPECIAL_CASES;

// Counts what the fish does to it.
struct Smashable final : TestObstacle {
    // Counts instead of destroying, so the owner can live on the stack and be read after the
    // collision step.
    void destroyByTovik() override { ++smashed; }
    int smashed = 0;
};

class TovikDeathTest : public FacadeFixture {
protected:
    eng::Point rootPos() const { return fish->getRoot()->getPosition(); }
    // The circle as the sphere pass left it, pushed aside by (5, 0).
    // The effects above the river's objects, where the collision effects go.
    static int effectsInFront() {
        // Adds the bool as 0 or 1. The null test comes first because a listed system may have no
        // engine emitter to ask for its order.
        int n = 0;
        for (ParticleSys* p : ParticleController2::I()->getSystems())
            n += p->getParticleSys() && p->getParticleSys()->getZOrder() == 11;
        return n;
    }
    void pushCircle() {
        // The before-collision step runs first and the offset is added to what it leaves. A fish
        // that accepts the push moves its root in the after-collision step; one that ignores the
        // contact leaves its root alone.
        facade->update_beforeCollision();
        fish->getSphere()->setAnchorPos(fish->getSphere()->getAnchorPos() + eng::Point(5, 0));
    }
};

TEST_F(TovikDeathTest, ContactReactionByTypeAndState) {
    struct Case {
        const char* name;
        std::function<void(Tovik*)> before;
        OT::OBSTACLES_TYPE type;
        float penetration;
        bool contact;
        bool moved;
        bool dies;
        int smashed;
    };
    // Both are setups applied to the fresh fish of a row: one leaves it swimming plainly, the
    // other starts a special case.
    auto none = [](Tovik*) {};
    auto run = [](SC::type t) { return [t](Tovik* f) { f->specialCaseBegin(t); }; };
    // The last rows pin the limit between a push and a death: 0.25 still only moves the fish,
    // while 0.26 moves and kills it. The protected and pickup rows use 1, far beyond that limit,
    // so their survival cannot come from a shallow contact.
    const Case cases[] = {
        {"star", none, OT::OBSTACLES_STAR, 1.f, true, false, false, 0},
        {"orange star in the air", none, OT::OBSTACLES_STAR_ORANGE_AIR, 1.f, true, false, false, 0},
        {"boost pad", none, OT::OBSTACLES_BOOST, 1.f, true, false, false, 0},
        {"rocket pickup", none, OT::OBSTACLES_POWERUP_ROCKET, 1.f, true, false, false, 0},
        {"destructive pickup", none, OT::OBSTACLES_POWERUP_DESTRUCTIVE, 1.f, true, false, false, 0},
        {"no contact", none, OT::OBSTACLES_ROCK, 1.f, false, false, false, 0},
        {"destructive with an owner", run(SC::SC_DESTRUCTIVE), OT::OBSTACLES_ROCK, 1.f, true, false, false, 1},
        {"rocket", run(SC::SC_ROCKET), OT::OBSTACLES_ROCK, 1.f, true, false, false, 0},
        {"blinking", [](Tovik* f) { f->request_blink_for_a_while(240); }, OT::OBSTACLES_ROCK, 1.f, true, false,
         false, 0},
        {"grazing", none, OT::OBSTACLES_ROCK, 0.25f, true, true, false, 0},
        {"killing", none, OT::OBSTACLES_ROCK, 0.26f, true, true, true, 0},
        {"sign, an unknown killer", none, OT::OBSTACLES_SIGN_1, 0.26f, true, true, true, 0},
    };
    for (const Case& c : cases) {
        facade->reset();
        fish = facade->getTovik();
        c.before(fish);
        Sphere partner(Sphere::TYPE_FIXED, eng::Point(), eng::Point(), 10.f);
        Smashable owner;
        partner.setOwnerObstacle(&owner);
        pushCircle();
        // Read after pushCircle(), so that movement in the before-collision step is not taken for
        // a push.
        const eng::Point was = rootPos();
        touch(c.type, c.penetration, &partner);
        // Overrides the contact flag after touch() has filled in type, depth and partner. The "no
        // contact" row thus differs in the flag alone, and shows that leftover contact data does
        // nothing without it.
        fish->getSphere()->setCollision(c.contact);
        facade->update_afterCollision();
        EXPECT_EQ(rootPos() != was, c.moved) << c.name;
        EXPECT_EQ(fish->getMoveState() == Tovik::MS_DEAD, c.dies) << c.name;
        EXPECT_EQ(owner.smashed, c.smashed) << c.name;
    }
}

TEST_F(TovikDeathTest, TheGlovePunchesWhatItSmashes) {
    fish->specialCaseBegin(SC::SC_DESTRUCTIVE);
    // The overlay is reached through the special case that has just begun, and the cast proves
    // that it is the glove and not another overlay.
    auto* glove = dynamic_cast<TovikOverlay_destructive*>(fish->getSpecialCases().front()->overlay);
    ASSERT_NE(glove, nullptr);
    Sphere partner(Sphere::TYPE_FIXED, eng::Point(), eng::Point(), 10.f);
    Smashable owner;
    partner.setOwnerObstacle(&owner);
    touch(OT::OBSTACLES_ROCK, 1.f, &partner);
    facade->update_afterCollision();
    EXPECT_FLOAT_EQ(glove->getPunch(), 0.25f);
    // Without an owner the destructive fish is pushed and killed like any other.
    partner.setOwnerObstacle(nullptr);
    // No touch() is needed again: no sphere pass has run in between, so the first contact still
    // stands, now with a partner that has no owner.
    facade->update_afterCollision();
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_DEAD);
}

TEST_F(TovikDeathTest, AShieldIsUsedUpByAnyContactAndEndsWithABlinkInTheNextUpdate) {
    // One depth lies below the killing limit and one above it, so a graze costs the shield just as
    // a deadly hit does.
    for (float penetration : {0.1f, 1.f}) {
        facade->reset();
        fish = facade->getTovik();
        fish->specialCaseBegin(SC::SC_SHIELD);
        pushCircle();
        const eng::Point was = rootPos();
        touch(OT::OBSTACLES_ROCK, penetration);
        facade->update_afterCollision();
        EXPECT_EQ(rootPos(), was) << penetration;
        EXPECT_NE(fish->getMoveState(), Tovik::MS_DEAD) << penetration;
        // The contact by itself does not end the shield; it is still active here and is gone after
        // the one frame below. Code that asks between the two steps still sees a shielded fish.
        EXPECT_TRUE(fish->isSpecialPowerupActive(SC::SC_SHIELD));
        frames(1);
        EXPECT_FALSE(fish->isSpecialPowerupActive(SC::SC_SHIELD)) << penetration;
        EXPECT_TRUE(fish->blinkActive());
    }
    // With a rocket the shield is kept.
    fish->specialCaseBegin(SC::SC_ROCKET);
    fish->specialCaseBegin(SC::SC_SHIELD);
    // The same full contact that used up the shield in the loop. One frame must follow before the
    // check, because the loss of a shield shows only in the next update.
    touch(OT::OBSTACLES_ROCK, 1.f);
    facade->update_afterCollision();
    frames(1);
    EXPECT_TRUE(fish->isSpecialPowerupActive(SC::SC_SHIELD));
}

// An obstacle may take its circle away in its own after-collision step, before the fish's.
TEST_F(TovikDeathTest, APartnerRemovedAfterThePassIsNotReached) {
    fish->specialCaseBegin(SC::SC_DESTRUCTIVE);
    SphereCollisionController* spheres = SphereCollisionController::I();
    facade->update_beforeCollision();
    // Placed on the fish's own centre and, below, on the surface layer where a swimming fish
    // collides, so the pass is bound to find it.
    auto* circle = new Sphere(Sphere::TYPE_FIXED, fish->getSphere()->getPos(), eng::Point(), 10.f);
    circle->setWaterType(Sphere::WT_SURFACE);
    circle->setOwnerObjectType(OT::OBSTACLES_PIRANHIA);
    auto* owner = new Smashable();
    circle->setOwnerObstacle(owner);
    spheres->add(circle);
    spheres->update();
    // Without a recorded contact the rest would pass without having tried anything, hence the
    // assert.
    ASSERT_EQ(fish->getSphere()->getCollidingSphere(), circle);
    spheres->remove(circle);
    // The owner is gone before the after-collision step, so following the old partner to it would
    // reach freed memory.
    delete owner;
    facade->update_afterCollision();
    EXPECT_EQ(fish->getSphere()->getCollidingSphere(), nullptr);
    // The contact outlives its circle: with no owner left to smash, even the destructive fish
    // dies, and the obstacle type noted by the pass still selects the sequence.
    EXPECT_EQ(fish->getDeathDance(), Tovik::DDT_PIRANHIA);
}

TEST_F(TovikDeathTest, CauseParticleAndSequenceByObstacleType) {
    struct Case {
        OT::OBSTACLES_TYPE type;
        Tovik::MOVE_STATE state;
        int particles;
        TovikController::TOVIK_CAUSE_OF_DEATH cause;
        Tovik::DEATH_DANCE_TYPES dance;
    };
    // For rocks and plain logs the movement state picks the sequence: swimming gives a tumble,
    // diving a drowning and jumping the jumping tumble. Bridges drown a swimming and a jumping
    // fish alike. Burning logs and the piranha add no effect in front.
    const Case cases[] = {
        {OT::OBSTACLES_ROCK, Tovik::MS_SWIM, 1, TovikController::COD_ROCK, Tovik::DDT_TUMBLE},
        {OT::OBSTACLES_CLIFF, Tovik::MS_SWIM, 1, TovikController::COD_ROCK, Tovik::DDT_TUMBLE},
        {OT::OBSTACLES_INVISIBLE_SPHERE, Tovik::MS_SWIM, 1, TovikController::COD_ROCK, Tovik::DDT_TUMBLE},
        {OT::OBSTACLES_ROCK, Tovik::MS_DIVE, 1, TovikController::COD_ROCK, Tovik::DDT_DROWN},
        {OT::OBSTACLES_ROCK, Tovik::MS_JUMP, 1, TovikController::COD_ROCK, Tovik::DDT_TUMBLE_JUMPING},
        {OT::OBSTACLES_LOG_SMALL, Tovik::MS_SWIM, 1, TovikController::COD_LOG, Tovik::DDT_TUMBLE},
        {OT::OBSTACLES_LOG_BIG, Tovik::MS_DIVE, 1, TovikController::COD_LOG, Tovik::DDT_DROWN},
        {OT::OBSTACLES_LOG_SMALL_BURNING, Tovik::MS_SWIM, 0, TovikController::COD_FIRE, Tovik::DDT_FIRE},
        {OT::OBSTACLES_LOG_BIG_BURNING, Tovik::MS_JUMP, 0, TovikController::COD_FIRE, Tovik::DDT_FIRE_JUMPING},
        {OT::OBSTACLES_BRIDGE_SHORT, Tovik::MS_SWIM, 1, TovikController::COD_BRIDGE, Tovik::DDT_DROWN},
        {OT::OBSTACLES_BRIDGE_MEDIUM, Tovik::MS_JUMP, 1, TovikController::COD_BRIDGE, Tovik::DDT_DROWN},
        {OT::OBSTACLES_BRIDGE_LONG, Tovik::MS_SWIM, 1, TovikController::COD_BRIDGE, Tovik::DDT_DROWN},
        {OT::OBSTACLES_PIRANHIA, Tovik::MS_SWIM, 0, TovikController::COD_PIRANHIA, Tovik::DDT_PIRANHIA},
    };
    for (const Case& c : cases) {
        facade->reset();
        fish = facade->getTovik();
        // A cause that no row expects, so a death that failed to record its own cause would show.
        facade->setStateOfDeath(TovikController::COD_NET);
        if (c.state == Tovik::MS_DIVE) fish->request_dive();
        if (c.state == Tovik::MS_JUMP) fish->request_jump();
        // Counted after the dive or jump has been requested, so that effects started by the
        // movement are not charged to the death.
        const int before = effectsInFront();
        touch(c.type, 1.f);
        facade->update_afterCollision();
        EXPECT_EQ(effectsInFront() - before, c.particles) << c.type << " " << c.state;
        EXPECT_EQ(facade->getStateOfDeath(), c.cause) << c.type;
        EXPECT_EQ(fish->getDeathDance(), c.dance) << c.type << " " << c.state;
        EXPECT_FALSE(SphereCollisionController::I()->isCollisionDetectionEnabled());
        EXPECT_FALSE(World::I()->isCameraMovingForward());
    }
}
} // namespace
