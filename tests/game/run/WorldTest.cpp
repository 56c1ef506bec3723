/*
 * Checks how the world is placed on the screen and how camera, shake and zoom move it. The world
 * hangs under two nodes: a scale node whose position is the look-at point, and below it a
 * translation node that carries the camera offset. Tests set a target, run single updates and
 * compare positions with values worked out by hand. Camera steps also depend on SpeedController,
 * shakes on the seeded random source, and zooms reach the world through CameraZoomController.
 * World and controllers are shared objects, so tests that need a fresh start within one body call
 * initialize again.
 */
#include "game/run/World.h"

#include <cmath>
#include <gtest/gtest.h>

#include "game/run/CameraZoomController.h"
#include "game/run/SpeedController.h"
#include "runtime/system/Random.h"
#include "tests/game/run/SteeringFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class WorldTest : public SteeringFixture {
protected:
    // Each test fetches the world itself, so that it can change the active layer before the first
    // call.
    static World* world() { return World::I(); }
    LogCapture log;
};

void expectNear(const eng::Point& actual, const eng::Point& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The look-at point is the middle of the screen, 7.5 % of its height above the bottom.
TEST_F(WorldTest, TheWorldOriginStartsAtTheLookAtPointOfTheActiveLayer) {
    World* w = world();
    ASSERT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getChildren()[0], w->getScaleNode());
    EXPECT_EQ(w->getScaleNode()->getZOrder(), 1);
    EXPECT_EQ(w->getTranslationNode()->getParent(), w->getScaleNode());
    EXPECT_EQ(w->getCurPos(), eng::Point(0, 0));
    // On the 320 x 480 screen the look-at point is 320 / 2 = 160 across and 0.075 x 480 = 36 up.
    // That pixel is world (0, 0), and 480 pixels above it is world y 480.
    EXPECT_EQ(w->convertScreenPosToWorldpos(eng::Point(160, 36)), eng::Point(0, 0));
    EXPECT_EQ(w->convertScreenPosToWorldpos(eng::Point(160, 516)), eng::Point(0, 480));
    EXPECT_EQ(w->getScale(), 1.f);
    EXPECT_EQ(w->getScaleZero(), 1.f);
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(WorldTest, WithoutAnActiveLayerItWarnsAndStillConverts) {
    // Has to come before World::I(), whose initialize is expected to miss the layer. The
    // conversion still works, (170 - 160, 46 - 36) = (10, 10), so the look-at point does not
    // depend on a layer.
    Globals::I()->setActiveLayer(nullptr);
    World* w = World::I();
    EXPECT_TRUE(log.contains("World::initialize there is no active layer to show the world in"));
    EXPECT_EQ(w->convertScreenPosToWorldpos(eng::Point(170, 46)), eng::Point(10, 10));
}

TEST_F(WorldTest, ASecondInitializeLetsThePreviousNodesGo) {
    World* w = world();
    eng::Node* oldScale = w->getScaleNode();
    eng::Node* oldTranslation = w->getTranslationNode();
    // The extra references keep both old nodes alive past initialize, so that their parent and
    // counts can still be read.
    oldScale->retain();
    oldTranslation->retain();
    w->setCameraTarget(eng::Point(50, 50));
    w->request_shake(10, 1.f);
    w->initialize();
    ASSERT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getChildren()[0], w->getScaleNode());
    EXPECT_NE(w->getScaleNode(), oldScale);
    EXPECT_EQ(oldScale->getParent(), nullptr);
    // Only the test's own references are left, and the old scale node's on its child.
    EXPECT_EQ(oldScale->refCount(), 1);
    // This destroys the old scale node, which lets go of its child. Only after that can the count
    // of the translation node be down to 1, so the order of the two checks matters.
    oldScale->release();
    EXPECT_EQ(oldTranslation->refCount(), 1);
    oldTranslation->release();
    EXPECT_EQ(w->getCurPos(), eng::Point(0, 0));
    // The shake of 10 frames was requested before initialize; a leftover would move the world
    // here.
    w->updateShake();
    EXPECT_EQ(w->getCurPos(), eng::Point(0, 0));
}

// Each frame follows 5 % of the way to the target at the start speed.
TEST_F(WorldTest, TheCameraFollowsTheTargetOnlyWhileFollowing) {
    World* w = world();
    w->setCameraTarget(eng::Point(100, 200));
    w->update();
    // The world moves against the target: 5 % of (100, 200) is (5, 10), taken with a minus sign.
    expectNear(w->getCurPos(), eng::Point(-5, -10));

    w->disableCameraMovingForward();
    // Ignored while following is off. The easing itself goes on, towards the target set before.
    w->setCameraTarget(eng::Point(1000, 1000));
    for (int i = 0; i < 5; ++i) w->update();
    // Still easing towards (100, 200), from where it was.
    const float left = std::pow(0.95f, 6.f);
    expectNear(w->getCurPos(), eng::Point(-100 * (1 - left), -200 * (1 - left)), 0.01f);

    w->enableCameraMovingForward();
    w->setCameraTarget(eng::Point(0, 0));
    const eng::Point before = w->getCurPos();
    w->update();
    expectNear(w->getCurPos(), before * 0.95f, 0.01f);
}

// A step is never more than the whole way nor backwards: a run slowed below standstill, whose speed
// force is negative, leaves the camera in place instead of driving it away till it is no number.
TEST_F(WorldTest, TheCameraNeverOvershootsNorBacksAwayFromItsTarget) {
    World* w = world();
    w->setCameraTarget(eng::Point(100, 200));
    // A factor of 3 is cut to the whole way, so the camera lands on the target, and a second call
    // finds nothing left to move.
    w->moveCameraToWorldTarget(3.f);
    expectNear(w->getCurPos(), eng::Point(-100, -200));
    w->moveCameraToWorldTarget(3.f);
    expectNear(w->getCurPos(), eng::Point(-100, -200));

    w->setCameraTarget(eng::Point(0, 0));
    SpeedController::I()->addExtraSpeed(-0.02f);
    // Guards the premise: with a force of zero or more the loop below would not test a backward
    // step.
    ASSERT_LT(SpeedController::I()->getCurrentSpeedForce(), 0.f);
    for (int i = 0; i < 3000; ++i) w->update();
    expectNear(w->getCurPos(), eng::Point(-100, -200));
}

TEST_F(WorldTest, AModalThatPausesTheGameFreezesTheCamera) {
    World* w = world();
    const struct {
        int type;
        bool frozen;
    } cases[] = {{9, false}, {10, true}, {11, true}, {12, true}, {13, false}};
    for (const auto& c : cases) {
        // Puts the world back to (0, 0) and the scale node to (160, 36), so a turn that moved them
        // does not spoil the next.
        w->initialize();
        modal->show(c.type);
        w->setCameraTarget(eng::Point(100, 0));
        w->setCameraLookAtTarget(0.5f);
        // The shake cannot hide the camera step in the cases that are not frozen: at strength 1 it
        // moves x by at most 4, while the camera moves it by -5, so x ends between -9 and -1.
        w->request_shake(5, 1.f);
        w->update();
        EXPECT_EQ(w->getCurPos() == eng::Point(0, 0), c.frozen) << c.type;
        EXPECT_EQ(w->getScaleNode()->getPosition() == eng::Point(160, 36), c.frozen) << c.type;
    }
    modal->hide();
}

TEST_F(WorldTest, TheLookAtHeightEasesOnePercentAFrameAndStopsNearItsTarget) {
    World* w = world();
    w->setCameraLookAtTarget(0.5f);
    w->update();
    // 0.075 + 0.01 x 0.425
    EXPECT_NEAR(w->getScaleNode()->getPosition().y, 480 * 0.07925f, 1e-3f);
    EXPECT_EQ(w->getScaleNode()->getPosition().x, 160);
    // The gap to 0.5 starts at 0.425 and needs about 374 frames of 1 % to fall below 0.01, so 401
    // in all are enough. The exact comparison after one more update proves that the easing has
    // stopped and is not just slow.
    for (int i = 0; i < 400; ++i) w->update();
    const float f = w->getScaleNode()->getPosition().y / 480;
    EXPECT_LT(f, 0.5f);
    EXPECT_GT(f, 0.49f);
    w->update();
    EXPECT_EQ(w->getScaleNode()->getPosition().y / 480, f);
}

// The world stays where it was on the screen while the pivot moves.
TEST_F(WorldTest, MovingThePivotKeepsTheWorldInPlaceAtScaleOne) {
    World* w = world();
    const eng::Point onScreen = w->convertWorldposToScreenPos(eng::Point(40, 70));
    // Takes effect at once, without easing. The scale node rises from 36 to 240, so the
    // translation has to give back 204 for the point to stay at (200, 106).
    w->setCameraLookAt(0.5f);
    EXPECT_EQ(w->getScaleNode()->getPosition(), eng::Point(160, 240));
    expectNear(w->convertWorldposToScreenPos(eng::Point(40, 70)), onScreen);
}

TEST_F(WorldTest, WorldAndScreenPositionsConvertBothWaysUnderZoom) {
    World* w = world();
    w->setScale(1.3f);
    // Zoom works around the look-at point: 160 + 1.3 x 100 = 290, and 36 - 1.3 x 10 = 23.
    expectNear(w->convertWorldposToScreenPos(eng::Point(100, 0)), eng::Point(290, 36));
    expectNear(w->convertWorldposToScreenPos(eng::Point(0, -10)), eng::Point(160, 23));
    // The second turn keeps the zoom of 1.3 and moves the pivot, so the compensation is also
    // tested at a scale other than 1. Both orders are tried, as each conversion must undo the
    // other.
    for (bool moved : {false, true}) {
        if (moved) w->setCameraLookAt(0.5f);
        for (const eng::Point& p : {eng::Point(0, 0), eng::Point(-300, 45), eng::Point(1040, 400)}) {
            expectNear(w->convertScreenPosToWorldpos(w->convertWorldposToScreenPos(p)), p);
            expectNear(w->convertWorldposToScreenPos(w->convertScreenPosToWorldpos(p)), p);
        }
    }
}

TEST_F(WorldTest, TheBaseScaleMultipliesIntoEveryZoom) {
    World* w = world();
    w->setScale(1.5f);
    // Setting the base also puts the zoom back to 1: the node shows 1 x 2 = 2, not 1.5 x 2 = 3.
    // Later zooms multiply with it, 0.5 x 2 = 1, while getScale answers the zoom without the base.
    w->setScaleZero(2.f);
    EXPECT_EQ(w->getScale(), 1.f);
    EXPECT_EQ(w->getScaleNode()->getScale(), 2.f);
    w->setScale(0.5f);
    EXPECT_EQ(w->getScale(), 0.5f);
    EXPECT_EQ(w->getScaleNode()->getScale(), 1.f);
    EXPECT_EQ(w->getScaleZero(), 2.f);
}

// Offset per axis: strength x (u x 2A - A), A = 1 % of (320 + 480) / 2, u from the 48-bit source.
TEST_F(WorldTest, AShakeMovesByTheSeededDrawsAndIsNotUndone) {
    World* w = world();
    sys::Random::seed(42);
    float expected[4];
    // Four draws serve two shake frames, x before y in each. With A = 4 a draw of half the range
    // gives 0.5 x 8 - 4 = 0, no movement.
    for (float& e : expected) e = 0.7f * (static_cast<float>(sys::Random::next48()) / 2147483648.f * 8.f - 4.f);
    // Seeds again so that the world gets the very draws used above; another draw in between would
    // shift the sequence.
    sys::Random::seed(42);
    w->request_shake(2, 0.7f);
    w->updateShake();
    expectNear(w->getCurPos(), eng::Point(expected[0], expected[1]), 1e-4f);
    w->updateShake();
    const eng::Point afterTwo(expected[0] + expected[2], expected[1] + expected[3]);
    expectNear(w->getCurPos(), afterTwo, 1e-4f);
    // The two requested frames are used up, so this call adds nothing and the sum of both offsets
    // stays.
    w->updateShake();
    expectNear(w->getCurPos(), afterTwo, 1e-4f);
}

TEST_F(WorldTest, AShakeOfStrengthZeroMovesNothing) {
    World* w = world();
    w->request_shake(10, 0.f);
    for (int i = 0; i < 12; ++i) w->update();
    EXPECT_EQ(w->getCurPos(), eng::Point(0, 0));
}

TEST_F(WorldTest, TheSameSeedGivesTheSameShake) {
    World* w = world();
    eng::Point ends[2];
    for (eng::Point& end : ends) {
        // Needed because a shake leaves its offset behind: without it the second run would start
        // where the first ended.
        w->initialize();
        sys::Random::seed(7);
        w->request_shake(10, 1.f);
        for (int i = 0; i < 10; ++i) w->updateShake();
        end = w->getCurPos();
    }
    EXPECT_EQ(ends[0], ends[1]);
    // Keeps the comparison above from passing merely because nothing moved.
    EXPECT_NE(ends[0], eng::Point(0, 0));
}

class CameraZoomTest : public WorldTest {
protected:
    // Runs frames until the zoom stops changing, and answers it.
    float settle() {
        // A fixed count rather than a test for change: even at the slowest rate used here, 2 % a
        // frame, nothing measurable of the gap is left after 2000 updates.
        for (int i = 0; i < 2000; ++i) CameraZoomController::I()->update();
        return world()->getScale();
    }
};

TEST_F(CameraZoomTest, PresetsEaseAtTheirRatesTowardsTheirTargets) {
    World* w = world();
    CameraZoomController* zoom = CameraZoomController::I();
    // The rows build on each other: every preset starts from the zoom the row before it settled
    // at, so their order matters. Preset 5 moves 2 % of the way, 1 + 0.02 x (0.85 - 1) = 0.997;
    // the others that move take 2.5 %. Presets 0, 8 and -1 leave the target as it was.
    const struct {
        int preset;
        float firstStep; // from the settled zoom before
        float settles;
    } steps[] = {
        {5, 1.f + 0.02f * (0.85f - 1.f), 0.85f},
        {4, 0.85f + 0.025f * (1.6f - 0.85f), 1.6f},
        {0, 1.6f, 1.6f},
        {8, 1.6f, 1.6f},
        {1, 1.6f + 0.025f * (1.f - 1.6f), 1.f},
        {2, 1.f + 0.025f * 0.2f, 1.2f},
        {3, 1.2f + 0.025f * 0.1f, 1.3f},
        {6, 1.3f + 0.025f * (0.8f - 1.3f), 0.8f},
        {7, 0.8f + 0.025f * (0.7f - 0.8f), 0.7f},
        {-1, 0.7f, 0.7f},
    };
    for (const auto& s : steps) {
        zoom->setTargetZoom(static_cast<CameraZoomController::CAMERA_ZOOM_SETTINGS>(s.preset));
        zoom->update();
        EXPECT_NEAR(w->getScale(), s.firstStep, 1e-4f) << s.preset;
        EXPECT_NEAR(settle(), s.settles, 1e-4f) << s.preset;
        EXPECT_NEAR(w->getScaleNode()->getScale(), s.settles, 1e-4f) << s.preset;
    }
}

TEST_F(CameraZoomTest, TheExtraFactorMultipliesTheClampedTarget) {
    world();
    CameraZoomController* zoom = CameraZoomController::I();
    zoom->setTargetZoom(static_cast<CameraZoomController::CAMERA_ZOOM_SETTINGS>(4));
    zoom->setTargetZoomExtra(0.8f);
    // Preset 4 aims at 1.6, and 1.6 x 0.8 = 1.28.
    EXPECT_NEAR(settle(), 1.28f, 1e-4f);
    // The target is held between 0.25 and 2 before the extra factor is applied, so 3 becomes 2 and
    // 0.1 becomes 0.25. The product is not limited again: 2 x 1.5 = 3 and 0.25 x 0.5 = 0.125.
    const struct {
        float target, extra, settles;
    } cases[] = {{3.f, 1.f, 2.f}, {0.1f, 1.f, 0.25f}, {2.f, 1.5f, 3.f}, {0.25f, 0.5f, 0.125f}};
    for (const auto& c : cases) {
        zoom->setTargetZoomHelp(c.target, 0.025f);
        zoom->setTargetZoomExtra(c.extra);
        EXPECT_NEAR(settle(), c.settles, 1e-4f) << c.target << " x " << c.extra;
    }
    zoom->reset();
    // A single update lands exactly on 1 from 0.125, so reset jumps instead of easing.
    zoom->update();
    EXPECT_EQ(world()->getScale(), 1.f);
}

} // namespace
