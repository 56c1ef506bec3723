/*
 * Checks the river's decorations, which are signs, plants and waves: the sheet and frame they
 * draw, where they stand, and when they end. Obstacles come either from the fixture's create,
 * which can refuse a type and return null, or straight from a constructor, in which case the test
 * itself calls onDestroy. Waves are the only ones here with a life of their own: each
 * update_beforeCollision moves them down and drives their fade, and once readyToDie is true the
 * controller's update removes them. The numbers for heights and steps depend on the screen size
 * set by the fixture class.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/level/ObstacleBody.h"
#include "game/level/ObstacleController.h"
#include "game/level/Obstacle_sign.h"
#include "game/level/Obstacle_vegetation.h"
#include "game/level/Obstacle_waterwave.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/Sphere.h"
#include "game/run/World.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/level/RiverObstacleFixture.h"

namespace {

using OT = OBSTACLES_TYPES;
using Sheets = TextureSheet_obstacles;

// A 640 x 960 screen, its mean dimension 800.
class DecorationObstaclesTest : public RiverObstacleTest {
protected:
    // gtest constructs the fixture before it calls SetUp, so the set-up already sees this size.
    // Expected heights rest on it: a wave starts 2 * 800 = 1600 above the fish, and half a screen
    // is 480 points.
    DecorationObstaclesTest() {
        screenWidth = 640;
        screenHeight = 960;
    }
    // The cast is unchecked, so pass only types whose class derives from ObstacleBody. A null from
    // create stays null through the cast, which is why callers assert on the result before using
    // it.
    ObstacleBody* make(OT::OBSTACLES_TYPE type, eng::Point p) { return static_cast<ObstacleBody*>(create(type, p)); }
    // A failed ASSERT leaves only this helper, before the null sprite would be dereferenced; the
    // calling test carries on. The sheet is checked through the sprite's parent, the frame through
    // its texture rectangle.
    static void expectDrawn(ObstacleBody* o, Sheets::SPRITE_SHEETS sheet, int frame, int z) {
        Sheets* sheets = Sheets::I();
        ASSERT_NE(o->getSprite(), nullptr);
        EXPECT_EQ(o->getSprite()->getParent(), sheets->getSheet(sheet));
        EXPECT_EQ(o->getSprite()->getTextureRect(), sheets->getRect(frame));
        EXPECT_EQ(o->getSprite()->getZOrder(), z);
    }
    // A wave's steps until it asks to die, at most 1000.
    static int stepsToEnd(Obstacle_waterwave* wave) {
        // The step that makes the wave ready is counted too. The cap of 1000 ends the loop for a
        // wave that never finishes, and the test then fails on the count instead of hanging.
        int steps = 0;
        while (!wave->readyToDie() && steps < 1000) {
            wave->update_beforeCollision();
            ++steps;
        }
        return steps;
    }
};

TEST_F(DecorationObstaclesTest, SignsAndPlantsShowTheirFramesOnTheirSheets) {
    // The object is not kept in a variable; constructing it is what lets create hand out plants
    // and waves, which it refuses otherwise.
    new FastDevice();
    const struct {
        OT::OBSTACLES_TYPE type;
        Sheets::SPRITE_SHEETS sheet;
        int frame;
    } rows[] = {{OT::OBSTACLES_SIGN_1, Sheets::SHEET_UNDER, 63},       {OT::OBSTACLES_SIGN_2, Sheets::SHEET_UNDER, 65},
                {OT::OBSTACLES_SIGN_3, Sheets::SHEET_UNDER, 64},       {OT::OBSTACLES_VEGETATION_1, Sheets::SHEET_ABOVE, 68},
                {OT::OBSTACLES_VEGETATION_2, Sheets::SHEET_ABOVE, 69}, {OT::OBSTACLES_VEGETATION_3, Sheets::SHEET_ABOVE, 70},
                {OT::OBSTACLES_VEGETATION_4, Sheets::SHEET_ABOVE, 58}, {OT::OBSTACLES_VEGETATION_5, Sheets::SHEET_ABOVE, 59},
                {OT::OBSTACLES_VEGETATION_6, Sheets::SHEET_ABOVE, 60}, {OT::OBSTACLES_VEGETATION_7, Sheets::SHEET_ABOVE, 61}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const eng::Point at = visible() + eng::Point(20, 30);
        ObstacleBody* o = make(row.type, at);
        ASSERT_NE(o, nullptr);
        expectDrawn(o, row.sheet, row.frame, 0);
        EXPECT_EQ(o->getPos(), at);
        EXPECT_TRUE(o->getSpheres().empty());
    }
    // A rock is neither a sign nor a plant, so both classes fall back to frame 62, each still on
    // its own sheet. These two live on the stack and the controller does not own them, hence the
    // onDestroy calls by hand.
    Obstacle_sign sign(OT::OBSTACLES_ROCK);
    Obstacle_vegetation plant(OT::OBSTACLES_ROCK);
    expectDrawn(&sign, Sheets::SHEET_UNDER, 62, 0);
    expectDrawn(&plant, Sheets::SHEET_ABOVE, 62, 0);
    sign.onDestroy();
    plant.onDestroy();
}

TEST_F(DecorationObstaclesTest, OnThisSlowDeviceSignsComeButNoPlantsOrWaves) {
    // No FastDevice is made here, so the fixture's slow device is in force. The list takes the
    // first and last plant and the first and last wave, and the sign afterwards shows that the
    // refusal does not cover decorations as a whole.
    for (auto type : {OT::OBSTACLES_VEGETATION_1, OT::OBSTACLES_VEGETATION_7, OT::OBSTACLES_WATERWAVE_1,
                      OT::OBSTACLES_WATERWAVE_3})
        EXPECT_EQ(create(type, visible()), nullptr) << type;
    EXPECT_NE(create(OT::OBSTACLES_SIGN_2, visible()), nullptr);
}

TEST_F(DecorationObstaclesTest, DecorationsNeverTouchTheFishAndIgnoreTheDestructivePowerup) {
    new FastDevice();
    for (auto type : {OT::OBSTACLES_SIGN_1, OT::OBSTACLES_VEGETATION_3, OT::OBSTACLES_WATERWAVE_2}) {
        SCOPED_TRACE(type);
        Obstacle* o = create(type, visible());
        ASSERT_NE(o, nullptr);
        // The fish's circle is put on the decoration's own position, where a hit would be surest,
        // and tried on each layer value from WT_UNDER to WT_ALL in turn.
        for (int layer = Sphere::WT_UNDER; layer <= Sphere::WT_ALL; ++layer) {
            fishCircle(o->getPos(), layer);
            EXPECT_FALSE(fishTouched()) << layer;
        }
        o->destroyByTovik();
        EXPECT_FALSE(o->readyToDie());
    }
    // Checked after the loop, so one look covers the three kinds: no smash, pop-up, particle
    // system or screen shake was left behind by destroyByTovik.
    EXPECT_EQ(smashesReported(), 0);
    EXPECT_TRUE(popUps().empty());
    EXPECT_TRUE(systems().empty());
    EXPECT_EQ(drainShake(), 0);
}

TEST_F(DecorationObstaclesTest, SignsAndPlantsDieHalfAScreenBelowTheView) {
    new FastDevice();
    // Screen y -0.5 * 960 = -480 turned into a world height. It is the last height at which a sign
    // or plant lives: exactly on it readyToDie is false, and 0.01 lower the next controller update
    // removes the obstacle.
    const float below = World::I()->convertScreenPosToWorldpos(eng::Point(0, -0.5f * screenHeight)).y;
    for (auto type : {OT::OBSTACLES_SIGN_3, OT::OBSTACLES_VEGETATION_5}) {
        Obstacle* o = create(type, eng::Point(0, below));
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->readyToDie()) << type;
        o->setPos(eng::Point(0, below - 0.01f));
        // The controller drops the obstacle here, so o must not be used after this call. The count
        // of 0 also means the next type starts with an empty controller.
        ObstacleController::I()->update();
        EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0) << type;
    }
}

TEST_F(DecorationObstaclesTest, AWaveStartsAboveTheFishAtTheSpawnPointsXAndKeepsItsHeight) {
    new FastDevice();
    ASSERT_FLOAT_EQ(Globals::I()->getScreenWH(), 800.f);
    const eng::Point fishAt = visible() + eng::Point(-50, 70);
    fish->stand(fishAt);
    // The spawn point lies 900 above the fish, not 1600, so the test can tell which height the
    // wave takes: x comes from the spawn point, y from the fish.
    const eng::Point spawn = fishAt + eng::Point(120, 900);
    auto* wave = static_cast<Obstacle_waterwave*>(make(OT::OBSTACLES_WATERWAVE_1, spawn));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->getPos(), eng::Point(spawn.x, fishAt.y + 1600));
    // setPos on a wave takes over the x only; the -300 is dropped and the height set at creation
    // stays.
    wave->setPos(eng::Point(7, -300));
    EXPECT_EQ(wave->getPos(), eng::Point(7, fishAt.y + 1600));
    // Where the fish goes afterwards changes nothing.
    fish->stand(fishAt + eng::Point(0, 500));
    wave->update_beforeCollision();
    // With the fish now 500 higher, a wave that followed it would be far off. One step of 1.44
    // down from the original height shows that the fish was read once, at creation.
    EXPECT_FLOAT_EQ(wave->getPos().y, fishAt.y + 1600 - 1.44f);
}

TEST_F(DecorationObstaclesTest, EachWaveHasItsScaleAndSpeed) {
    new FastDevice();
    const struct {
        OT::OBSTACLES_TYPE type;
        float scale;
        float step;
    } rows[] = {{OT::OBSTACLES_WATERWAVE_1, 6.f, 1.44f},
                {OT::OBSTACLES_WATERWAVE_2, 10.5f, 0.8f},
                {OT::OBSTACLES_WATERWAVE_3, 12.5f, 0.8f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        auto* wave = static_cast<Obstacle_waterwave*>(make(row.type, visible()));
        ASSERT_NE(wave, nullptr);
        expectDrawn(wave, Sheets::SHEET_ABOVE, 71, 100);
        EXPECT_FLOAT_EQ(wave->getSprite()->getScale(), row.scale);
        // A new wave is fully transparent; it becomes visible only through its steps, so one that
        // is never updated stays unseen.
        EXPECT_EQ(wave->getSprite()->getOpacity(), 0);
        const float y = wave->getPos().y;
        wave->update_beforeCollision();
        // The step is the difference of two float heights and carries their rounding, so it is
        // compared within a tolerance.
        EXPECT_NEAR(y - wave->getPos().y, row.step, 1e-3f);
    }
}

TEST_F(DecorationObstaclesTest, AWaveFadesInRollsThreeTilesFadesOutAndIsDeletedAtTheNextUpdate) {
    new FastDevice();
    auto* wave = static_cast<Obstacle_waterwave*>(make(OT::OBSTACLES_WATERWAVE_1, visible()));
    ASSERT_NE(wave, nullptr);
    eng::Sprite* s = wave->getSprite();
    const float start = wave->getPos().y;
    ObstacleController* controller = ObstacleController::I();
    unsigned char opacity = 0;
    // Worked timeline at 1.44 points a step with a limit of 192: 133 moves make 191.52, still
    // short, and 134 moves make 192.96, so step 135 sees the limit passed and switches to fading
    // out. Steps 1 to 13 are partly transparent, step 14 is the first at full opacity, and step
    // 149 ends the fade.
    for (int step = 1; step <= 149; ++step) {
        SCOPED_TRACE(step);
        controller->update_beforeColision();
        // The height is built up by repeated float subtraction, so the error grows with the steps;
        // the tolerance leaves room for 149 of them.
        EXPECT_NEAR(wave->getPos().y, start - 1.44f * step, 2e-2f);
        if (step <= 13) {
            EXPECT_GT(s->getOpacity(), opacity);
            EXPECT_LT(s->getOpacity(), 255);
            EXPECT_EQ(wave->getPhase(), Obstacle_waterwave::PHASE_FADE_IN);
        } else if (step <= 134) {
            EXPECT_EQ(s->getOpacity(), 255);
            EXPECT_EQ(wave->getPhase(), Obstacle_waterwave::PHASE_SHOWN);
        } else if (step == 135) {
            // The distance before this step's move is past the limit: the fade-out starts.
            EXPECT_EQ(wave->getPhase(), Obstacle_waterwave::PHASE_FADE_OUT);
            EXPECT_EQ(s->getOpacity(), 255);
        } else if (step <= 148) {
            EXPECT_EQ(wave->getPhase(), Obstacle_waterwave::PHASE_FADE_OUT);
            EXPECT_LT(s->getOpacity(), opacity);
        }
        // Stored after the checks, so each step compares with the one before. Step 135 leaves 255
        // here, which is what step 136 has to fall below.
        opacity = s->getOpacity();
        EXPECT_EQ(wave->readyToDie(), step == 149);
    }
    EXPECT_EQ(wave->getPhase(), Obstacle_waterwave::PHASE_DONE);
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_TRUE(wave->readyToDie());
    // update_beforeColision only moves the wave; a wave that is ready to die is still counted
    // until update is called.
    EXPECT_EQ(controller->getNumberOfObstacles(), 1);
    controller->update();
    EXPECT_EQ(controller->getNumberOfObstacles(), 0);
}

TEST_F(DecorationObstaclesTest, TheSlowerWavesRollTheirThreeTilesInMoreSteps) {
    // 0.8 points a step: more than 192 points after 241 moves, so the fade-out starts on the 242nd step
    // and ends 14 steps later.
    Obstacle_waterwave wave(OT::OBSTACLES_WATERWAVE_3);
    EXPECT_EQ(stepsToEnd(&wave), 255);
    wave.onDestroy();
}
// Nothing calls it; a wave shows its still frame. Asked again for the animation it runs, it goes on.
TEST_F(DecorationObstaclesTest, AWaveAskedForTheAnimationItRunsDoesNotRestartIt) {
    new FastDevice();
    auto* wave = static_cast<Obstacle_waterwave*>(make(OT::OBSTACLES_WATERWAVE_2, visible()));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->getWaveType(), OT::OBSTACLES_WATERWAVE_2);
    EXPECT_EQ(wave->getSprite()->actionCount(), 0u);
    wave->runAnimation(ANIMATIONS::ANI_FIRE);
    runFrames(10);
    // Made only after the first wave has run 10 frames, so the two animations are out of step. If
    // the repeated request restarted the older one, both would show the same picture one frame
    // later.
    auto* fresh = static_cast<Obstacle_waterwave*>(make(OT::OBSTACLES_WATERWAVE_2, visible()));
    ASSERT_NE(fresh, nullptr);
    fresh->runAnimation(ANIMATIONS::ANI_FIRE);
    wave->runAnimation(ANIMATIONS::ANI_FIRE);
    runFrames(1);
    EXPECT_FALSE(wave->getSprite()->getTextureRect() == fresh->getSprite()->getTextureRect());
    // One action, not two: the repeated request does not stack a second animation on the sprite
    // either.
    EXPECT_EQ(wave->getSprite()->actionCount(), 1u);
}

} // namespace
