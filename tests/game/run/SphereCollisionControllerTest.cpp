#include "game/run/SphereCollisionController.h"

#include <cmath>
#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/Sphere.h"
#include "runtime/system/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OT = OBSTACLES_TYPES;

const char* const kNotRemoved = "SphereCollisionControllerremove SPHERE WAS NOT REMOVED";

// The fish's circle (owned by the test, named as the single sphere) against fixed circles
// that the controller owns once added.
class SphereCollisionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fish.setWaterType(Sphere::WT_SURFACE);
        fish.setOwnerObjectType(OT::OBSTACLES_PLAYER);
        ctrl = SphereCollisionController::I();
        ctrl->setSingleCollisionSphere(&fish);
    }
    void TearDown() override {
        sys::Random::override32(nullptr);
        delete SphereCollisionController::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        EngineFixture::TearDown();
    }

    Sphere* addFixed(eng::Point at, float radius, Sphere::WATER_TYPE layer = Sphere::WT_SURFACE,
                     OT::OBSTACLES_TYPE owner = OT::OBSTACLES_ROCK) {
        Sphere* s = new Sphere(Sphere::TYPE_FIXED, at, eng::Point(), radius);
        s->setWaterType(layer);
        s->setOwnerObjectType(owner);
        ctrl->add(s);
        return s;
    }

    Sphere fish{Sphere::TYPE_MOVABLE, eng::Point(), eng::Point(), 40.f};
    SphereCollisionController* ctrl = nullptr;
    LogCapture log;
};

void expectAt(const Sphere& s, float x, float y) {
    EXPECT_NEAR(s.getPos().x, x, 1e-4f);
    EXPECT_NEAR(s.getPos().y, y, 1e-4f);
}

// Rows: the fish's layer, columns: the obstacle's, both in WATER_TYPE order.
TEST_F(SphereCollisionTest, LayersTouchAsTheirBandsOverlap) {
    const bool touch[7][7] = {
        {1, 0, 0, 0, 0, 0, 1}, // none
        {0, 1, 0, 0, 1, 0, 1}, // under
        {0, 0, 1, 0, 1, 1, 1}, // surface
        {0, 0, 0, 1, 0, 1, 1}, // above
        {0, 1, 1, 0, 1, 0, 1}, // surface and under
        {0, 0, 1, 1, 0, 1, 1}, // surface and above
        {1, 1, 1, 1, 1, 1, 1}, // all
    };
    Sphere* obstacle = addFixed(eng::Point(0, 0), 20.f);
    for (int f = 0; f < 7; ++f) {
        for (int o = 0; o < 7; ++o) {
            fish.setPos(eng::Point(0, 50));
            fish.setWaterType(static_cast<Sphere::WATER_TYPE>(f));
            obstacle->setWaterType(static_cast<Sphere::WATER_TYPE>(o));
            ctrl->update();
            EXPECT_EQ(fish.getCollision(), touch[f][o]) << "fish " << f << " obstacle " << o;
            EXPECT_EQ(obstacle->getCollision(), touch[f][o]) << "fish " << f << " obstacle " << o;
            EXPECT_EQ(fish.getPos().y == 50.f, !touch[f][o]) << "fish " << f << " obstacle " << o;
        }
    }
}

// An overlap of 10 between centres 50 apart: the fish alone moves, by half of it, away from
// the obstacle; each circle gets the sideways overlap as a fraction of its diameter.
TEST_F(SphereCollisionTest, TheFishIsPushedByHalfTheOverlapAndBothRecordTheContact) {
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    fish.setPos(eng::Point(30, 40));
    ctrl->update();
    expectAt(fish, 33, 44);
    EXPECT_EQ(rock->getPos(), eng::Point(0, 0));
    EXPECT_TRUE(fish.getCollision() && rock->getCollision());
    EXPECT_FLOAT_EQ(fish.getPenetrationDepthX(), 30.f / 80.f);
    EXPECT_FLOAT_EQ(rock->getPenetrationDepthX(), 30.f / 40.f);
    EXPECT_EQ(fish.getCollisionObjectType(), OT::OBSTACLES_ROCK);
    EXPECT_EQ(rock->getCollisionObjectType(), OT::OBSTACLES_PLAYER);
    EXPECT_EQ(fish.getCollidingSphere(), rock);
    EXPECT_EQ(rock->getCollidingSphere(), &fish);
}

TEST_F(SphereCollisionTest, PushFactorsFollowMobility) {
    struct Case {
        Sphere::TYPE a, b;
        eng::Point endA, endB;
    };
    const Sphere::TYPE M = Sphere::TYPE_MOVABLE, F = Sphere::TYPE_FIXED;
    const Case cases[] = {
        {M, M, {-1.5f, -2.f}, {31.5f, 42.f}},
        {F, M, {0.f, 0.f}, {33.f, 44.f}},
        {M, F, {-3.f, -4.f}, {30.f, 40.f}},
        {F, F, {0.f, 0.f}, {30.f, 40.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mobility " << c.a << " " << c.b);
        // b's centre carries an offset, which the push keeps.
        Sphere a(c.a, eng::Point(0, 0), eng::Point(), 20.f);
        Sphere b(c.b, eng::Point(25, 40), eng::Point(5, 0), 40.f);
        ctrl->performCollision(&a, &b);
        expectAt(a, c.endA.x, c.endA.y);
        expectAt(b, c.endB.x, c.endB.y);
        EXPECT_NEAR(b.getAnchorPos().x, c.endB.x - 5.f, 1e-4f);
        EXPECT_TRUE(a.getCollision() && b.getCollision());
    }
}

// Exactly one radius sum apart is a contact with nothing to push; a hair further is none.
TEST_F(SphereCollisionTest, TouchingCirclesCollideWithoutMoving) {
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    fish.setPos(eng::Point(36, 48)); // 60 from the rock
    ctrl->update();
    EXPECT_TRUE(fish.getCollision());
    EXPECT_EQ(fish.getPos(), eng::Point(36, 48));
    EXPECT_FLOAT_EQ(fish.getPenetrationDepthX(), 24.f / 80.f);
    EXPECT_FLOAT_EQ(rock->getPenetrationDepthX(), 24.f / 40.f);

    fish.setPos(eng::Point(36, 48.01f));
    ctrl->update();
    EXPECT_FALSE(fish.getCollision() || rock->getCollision());
    EXPECT_EQ(fish.getPos(), eng::Point(36, 48.01f));
}

// Only the sideways overlap counts: straight ahead is always the full radius sum.
TEST_F(SphereCollisionTest, PenetrationMeasuresTheOverlapAcrossTheRiver) {
    struct Case {
        eng::Point fishAt;
        float depth;
    };
    const Case cases[] = {
        {{0, 50}, 60.f / 80.f}, {{0, 59}, 60.f / 80.f}, {{0, 5}, 60.f / 80.f}, // straight ahead
        {{59, 0}, 1.f / 80.f},                                                  // grazing the side
        {{30, 40}, 30.f / 80.f},
    };
    addFixed(eng::Point(0, 0), 20.f);
    for (const Case& c : cases) {
        fish.setPos(c.fishAt);
        ctrl->update();
        EXPECT_FLOAT_EQ(fish.getPenetrationDepthX(), c.depth) << c.fishAt.x << "," << c.fishAt.y;
    }
}

// Centres within the zero delta get one of 100 directions from one 32-bit draw.
TEST_F(SphereCollisionTest, CoincidentCentresArePushedInARandomDirection) {
    const float zero = Globals::I()->getZeroDelta();
    struct Case {
        uint32_t draw;
        float dx; // fish's start, right of the rock's centre
        float dirX, dirY;
    };
    const Case cases[] = {
        {0, 0.f, 1.f, 0.f}, {25, 0.f, 0.f, 1.f}, {150, 0.f, -1.f, 0.f}, {4294967275u, 0.f, 0.f, -1.f}, // 2^32 - 21
        {25, zero, 0.f, 1.f},
    };
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " start " << c.dx);
        int draws = 0;
        sys::Random::override32([&] {
            ++draws;
            return c.draw;
        });
        fish.setPos(eng::Point(c.dx, 0));
        ctrl->update();
        const float half = (60.f - c.dx) * 0.5f;
        expectAt(fish, c.dx + c.dirX * half, c.dirY * half);
        EXPECT_EQ(rock->getPos(), eng::Point(0, 0));
        EXPECT_EQ(draws, 1);
        EXPECT_FLOAT_EQ(fish.getPenetrationDepthX(), (60.f - c.dx) / 80.f);
    }
}

TEST_F(SphereCollisionTest, CentresFurtherThanTheZeroDeltaDrawNothing) {
    int draws = 0;
    sys::Random::override32([&] {
        ++draws;
        return 25u;
    });
    addFixed(eng::Point(0, 0), 20.f);
    const float dx = Globals::I()->getZeroDelta() + 1.f;
    fish.setPos(eng::Point(dx, 0));
    ctrl->update();
    EXPECT_EQ(draws, 0);
    expectAt(fish, dx + (60.f - dx) * 0.5f, 0);
}

// Contact and partner live for one frame; what the partner was and the depth stay.
TEST_F(SphereCollisionTest, ContactsAreClearedEveryFrame) {
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    fish.setPos(eng::Point(0, 50));
    ctrl->update();
    ASSERT_TRUE(fish.getCollision());
    fish.setPos(eng::Point(0, 100));
    ctrl->update();
    EXPECT_FALSE(fish.getCollision() || rock->getCollision());
    EXPECT_EQ(fish.getCollidingSphere(), nullptr);
    EXPECT_EQ(rock->getCollidingSphere(), nullptr);
    EXPECT_EQ(fish.getCollisionObjectType(), OT::OBSTACLES_ROCK);
    EXPECT_FLOAT_EQ(fish.getPenetrationDepthX(), 0.75f);
}

// Later contacts overwrite the fish's record; the pushes add up, each from where the last left it.
TEST_F(SphereCollisionTest, SeveralContactsInAFrameLeaveTheLastAndAddThePushes) {
    addFixed(eng::Point(-50, 0), 20.f, Sphere::WT_SURFACE, OT::OBSTACLES_ROCK);
    Sphere* log2 = addFixed(eng::Point(50, 0), 20.f, Sphere::WT_SURFACE, OT::OBSTACLES_LOG_SMALL);
    fish.setPos(eng::Point(0, 0));
    ctrl->update();
    expectAt(fish, -2.5f, 0); // +5 from the rock, then -7.5 from the log
    EXPECT_EQ(fish.getCollidingSphere(), log2);
    EXPECT_EQ(fish.getCollisionObjectType(), OT::OBSTACLES_LOG_SMALL);
    EXPECT_FLOAT_EQ(fish.getPenetrationDepthX(), 15.f / 80.f);
}

TEST_F(SphereCollisionTest, DisabledDetectionNeitherClearsNorTests) {
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    fish.setPos(eng::Point(0, 50));
    ctrl->update();
    fish.setCollision(true); // a stale flag that update would clear
    ctrl->enableCollisionDetection();
    ctrl->disableCollisionDetection();
    EXPECT_FALSE(fish.getCollision() || rock->getCollision());
    EXPECT_EQ(fish.getCollidingSphere(), rock); // partners stay

    const eng::Point before = fish.getPos();
    ctrl->update();
    EXPECT_FALSE(fish.getCollision());
    EXPECT_EQ(fish.getPos(), before);

    ctrl->enableCollisionDetection();
    fish.setPos(eng::Point(0, 50));
    ctrl->update();
    EXPECT_TRUE(fish.getCollision());
}

// Removal deletes the circle (the sanitizer build checks it) and keeps the others' order.
TEST_F(SphereCollisionTest, RemovingARegisteredCircleKeepsTheOthersInOrder) {
    Sphere* a = addFixed(eng::Point(-10, 0), 20.f, Sphere::WT_SURFACE, OT::OBSTACLES_ROCK);
    Sphere* b = addFixed(eng::Point(0, 10), 20.f, Sphere::WT_SURFACE, OT::OBSTACLES_LOG_BIG);
    Sphere* c = addFixed(eng::Point(10, 0), 20.f, Sphere::WT_SURFACE, OT::OBSTACLES_BRIDGE_LONG);
    ctrl->remove(b);
    fish.setPos(eng::Point(0, 0));
    ctrl->update();
    EXPECT_TRUE(a->getCollision() && c->getCollision());
    EXPECT_EQ(fish.getCollidingSphere(), c);
    ctrl->remove(c);
    ctrl->update();
    EXPECT_EQ(fish.getCollidingSphere(), a);
    EXPECT_FALSE(log.contains(kNotRemoved));
}

TEST_F(SphereCollisionTest, RemovingAnUnregisteredCircleWarnsAndDeletesNothing) {
    Sphere loose(Sphere::TYPE_FIXED, eng::Point(), eng::Point(), 1.f); // on the stack: deleting it would fail
    ctrl->remove(&loose);
    ctrl->remove(&fish);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"", "-------------------------WARNING-------------------------",
                                                     kNotRemoved,
                                                     "---------------------------------------------------------", "",
                                                     "-------------------------WARNING-------------------------",
                                                     kNotRemoved,
                                                     "---------------------------------------------------------"}));
    Sphere* once = addFixed(eng::Point(), 1.f);
    ctrl->remove(once);
    log.clear();
    ctrl->remove(once); // already gone: only compared, never touched
    EXPECT_TRUE(log.contains(kNotRemoved));
}

// The fish's piranha death removes the partner right after the pass: the fish must not keep it.
TEST_F(SphereCollisionTest, RemovingThePartnerAfterThePassForgetsIt) {
    Sphere* piranha = addFixed(eng::Point(0, 0), 20.f, Sphere::WT_SURFACE_UNDER, OT::OBSTACLES_PIRANHIA);
    fish.setPos(eng::Point(0, 50));
    ctrl->update();
    ASSERT_EQ(fish.getCollidingSphere(), piranha);
    ctrl->remove(piranha);
    EXPECT_EQ(fish.getCollidingSphere(), nullptr);
    EXPECT_TRUE(fish.getCollision());
    EXPECT_EQ(fish.getCollisionObjectType(), OT::OBSTACLES_PIRANHIA);
}

// Without the fish every ordered pair is tested, so each pair is pushed twice.
TEST_F(SphereCollisionTest, WithoutASingleSphereEveryPairIsTestedBothWays) {
    ctrl->setSingleCollisionSphere(nullptr);
    Sphere* a = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(0, 0), eng::Point(), 20.f);
    Sphere* b = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(30, 40), eng::Point(), 40.f);
    ctrl->add(a);
    ctrl->add(b);
    ctrl->update();
    expectAt(*a, -2.25f, -3.f);
    expectAt(*b, 32.25f, 43.f);
    EXPECT_EQ(a->getCollidingSphere(), b);
    EXPECT_EQ(b->getCollidingSphere(), a);
}

// Bad registrations are refused: a null circle would crash the pass, a twice-added one would be deleted twice.
TEST_F(SphereCollisionTest, NullAndRepeatedRegistrationsAreRefused) {
    ctrl->add(nullptr);
    EXPECT_TRUE(log.contains("SphereCollisionControlleradd SPHERE IS NULL"));
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    ctrl->add(rock);
    EXPECT_TRUE(log.contains("SphereCollisionControlleradd SPHERE WAS ALREADY ADDED"));
    fish.setPos(eng::Point(0, 50));
    ctrl->update();
    expectAt(fish, 0, 55); // pushed once, not twice
    ctrl->remove(rock);
    log.clear();
    ctrl->update();
    EXPECT_FALSE(fish.getCollision());
    EXPECT_TRUE(log.texts().empty());
}

// The registry owns what was added (a leak shows in the sanitizer build); the fish's circle,
// on the fixture's stack, is never deleted by it.
TEST_F(SphereCollisionTest, TheControllerDeletesItsCirclesButNotTheFishs) {
    for (int i = 0; i < 5; ++i) addFixed(eng::Point(100.f * i, 0), 20.f);
    fish.setPos(eng::Point(0, 50));
    ctrl->update();
    delete ctrl;
    EXPECT_FALSE(SphereCollisionController::exists());
    EXPECT_TRUE(fish.getCollision());
}

// A circle shrunk to nothing has no diameter to measure against: no depth instead of a division by zero.
TEST_F(SphereCollisionTest, AZeroSizedCircleGetsNoDepth) {
    Sphere* rock = addFixed(eng::Point(0, 0), 20.f);
    fish.setScale(0.f);
    fish.setPos(eng::Point(10, 0));
    ctrl->update();
    EXPECT_TRUE(fish.getCollision());
    EXPECT_EQ(fish.getPenetrationDepthX(), 0.f);
    EXPECT_FLOAT_EQ(rock->getPenetrationDepthX(), 10.f / 40.f);
    expectAt(fish, 15, 0);
}

TEST(SphereTest, ScaledRadiusAndOffsetCentre) {
    Sphere s(Sphere::TYPE_FIXED, eng::Point(1, 2), eng::Point(10, 0), 10.f);
    EXPECT_EQ(s.getWaterType(), Sphere::WT_UNDER);
    EXPECT_FALSE(s.isMovable());
    s.setScale(2.f);
    EXPECT_EQ(s.getRadius(), 20.f);
    EXPECT_EQ(s.getPos(), eng::Point(11, 2));
    EXPECT_TRUE(s.isInside(eng::Point(30.9f, 2)));
    EXPECT_FALSE(s.isInside(eng::Point(31, 2))); // the rim is outside
    s.setPos(eng::Point(0, 0));
    EXPECT_EQ(s.getAnchorPos(), eng::Point(-10, 0));
}

} // namespace
