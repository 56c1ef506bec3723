/*
 * Checks the river's rocks, cliffs, logs, bridges and invisible blockers: their collision circles,
 * sprites, sounds, smoke and flames, and what happens when the fish smashes them. Tests make an
 * obstacle through the fixture's factory, call destroyByTovik() directly instead of steering a
 * fish into it, and then count the effects left in the shared particle, sound, pop-up and mission
 * objects. Since those objects accumulate, loops over several types clear them between rows or
 * compare with a count taken before. The effects also depend on the device, so the same smash is
 * tried as a slow and as a fast one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/level/ObstacleController.h"
#include "game/level/Obstacle_bridge.h"
#include "game/level/Obstacle_log.h"
#include "game/level/ParticleSys.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/SpriteEffectController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/Sphere.h"
#include "game/run/World.h"
#include "runtime/engine/ActionRunner.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/system/Random.h"
#include "tests/game/level/RiverObstacleFixture.h"

namespace {

using OT = OBSTACLES_TYPES;
// The debris texture tells the kinds of effect apart, as systemsShowing() counts emitters by it.
const std::string kStone = "particle_collide_stone_HD.png";
const std::string kWood = "particle_collide_wood_HD.png";
const std::string kFire = "particle_collide_fire_HD.png";

class RiverObstaclesTest : public RiverObstacleTest {
protected:
    // The result is cast without a check, so the type must be an ObstacleBody; callers test it for
    // null.
    ObstacleBody* make(OT::OBSTACLES_TYPE type) { return static_cast<ObstacleBody*>(create(type, visible())); }
    // The files the queued cues play.
    std::vector<std::string> sounds() {
        // A few updates let the queued cues reach the mixer before the played files are taken.
        // Taking them also empties the record, so a call whose result is ignored serves to discard
        // earlier sounds.
        for (int i = 0; i < 3; ++i) SoundDef::I()->update();
        std::vector<std::string> files;
        for (const auto& s : takeSounds()) files.push_back(s.first);
        return files;
    }
    // Plays the cues directly to learn which files they stand for, so the tests need not name
    // them. Call it before making the obstacle, or that obstacle's own sounds end up in the
    // expected list.
    std::vector<std::string> soundsOf(std::vector<void (SoundDef::*)()> cues) {
        for (auto cue : cues) (SoundDef::I()->*cue)();
        return sounds();
    }
    // Every debris system at the obstacle, in the world, above the fish.
    void expectDebrisAt(eng::Point p) {
        for (ParticleSys* s : systems()) {
            // A holder without an emitter, such as a burning log's smoke, has no place to check
            // and is passed over.
            eng::Emitter* e = s->getParticleSys();
            if (!e) continue;
            EXPECT_EQ(e->getPosition(), p);
            EXPECT_EQ(e->getParent(), World::I()->getTranslationNode());
            EXPECT_EQ(e->getZOrder(), 11);
        }
    }
    static float tile() { return Globals::I()->getTileSize(); }
    // The frames of contact, from 1, at which the bridge broke off debris and shook the world.
    std::vector<int> smashFor12Frames(Obstacle* bridge) {
        // A break is recognised by a new particle system. The shake is played out within the same
        // frame, so it cannot spill into the next one and be counted there.
        std::vector<int> frames;
        for (int frame = 1; frame <= 12; ++frame) {
            const size_t before = systems().size();
            bridge->destroyByTovik();
            const int shook = drainShake();
            // Without new debris the world must stay still as well: the two effects come together
            // or not at all.
            if (systems().size() == before) {
                EXPECT_EQ(shook, 0) << frame;
                continue;
            }
            EXPECT_EQ(systems().size(), before + 1) << frame;
            EXPECT_EQ(shook, 12) << frame;
            frames.push_back(frame);
        }
        EXPECT_EQ(systemsShowing(kWood), static_cast<int>(frames.size()));
        expectDebrisAt(bridge->getPos());
        return frames;
    }
};

// A 640 x 960 screen.
class TallScreenTest : public RiverObstaclesTest {
protected:
    // Set in the constructor because SetUp() reads the size; changing it in a test body would be
    // too late for the globals.
    TallScreenTest() {
        screenWidth = 640;
        screenHeight = 960;
    }
};

// The table gives the circles' sideways offsets in tiles. A small log has them at -0.7 * 64 =
// -44.8 and 0.5 * 64 = 32 from its position, and these kinds share a radius of one tile.
TEST_F(RiverObstaclesTest, EachKindOffersItsCirclesAnchoredAtItsSprite) {
    ASSERT_EQ(tile(), 64.f);
    const struct Row {
        OT::OBSTACLES_TYPE type;
        std::vector<float> xTiles;
        Sphere::WATER_TYPE layer;
    } rows[] = {
        {OT::OBSTACLES_ROCK, {-0.025f}, Sphere::WT_SURFACE_UNDER},
        {OT::OBSTACLES_CLIFF, {-0.025f}, Sphere::WT_ALL},
        {OT::OBSTACLES_LOG_SMALL, {-0.7f, 0.5f}, Sphere::WT_SURFACE},
        {OT::OBSTACLES_LOG_SMALL_BURNING, {-0.7f, 0.5f}, Sphere::WT_SURFACE_ABOVE},
        {OT::OBSTACLES_LOG_BIG, {-2, -1, 0, 1, 2}, Sphere::WT_SURFACE},
        {OT::OBSTACLES_LOG_BIG_BURNING, {-2, -1, 0, 1, 2}, Sphere::WT_SURFACE_ABOVE},
        {OT::OBSTACLES_INVISIBLE_SPHERE, {0}, Sphere::WT_SURFACE_UNDER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // Placed off the view's centre, so circles anchored at the centre instead of at the
        // obstacle would be noticed.
        const eng::Point at = visible() + eng::Point(30, 40);
        ObstacleBody* o = static_cast<ObstacleBody*>(create(row.type, at));
        ASSERT_NE(o, nullptr);
        o->update_beforeCollision();
        const eng::Point p = o->getPos();
        const std::vector<Sphere*>& circles = o->getSpheres();
        ASSERT_EQ(circles.size(), row.xTiles.size());
        for (size_t i = 0; i < circles.size(); ++i) {
            const Sphere* s = circles[i];
            EXPECT_EQ(s->getAnchorPos(), p);
            EXPECT_NEAR(s->getPos().x - p.x, row.xTiles[i] * 64.f, 1e-3f) << i;
            EXPECT_FLOAT_EQ(s->getPos().y, p.y);
            EXPECT_FLOAT_EQ(s->getRadius(), 64.f);
            EXPECT_FALSE(s->isMovable());
            EXPECT_EQ(s->getWaterType(), row.layer);
            EXPECT_EQ(s->getOwnerObstacle(), o);
            EXPECT_EQ(s->getOwnerObjectType(), row.type);
        }
        // Switching collisions off keeps the circles and sets their layer to none. Switching them
        // on must bring back the layer of the kind, not a common default.
        o->disableCollidable();
        for (const Sphere* s : circles) EXPECT_EQ(s->getWaterType(), Sphere::WT_NONE);
        o->enableCollidable();
        for (const Sphere* s : circles) EXPECT_EQ(s->getWaterType(), row.layer);
        ObstacleController::I()->request_destroyAllObstacles();
    }
}

TEST_F(RiverObstaclesTest, ABridgeIsItsEndsAroundItsMiddlePiecesCentredWithCirclesAboveTheWater) {
    TextureSheet_obstacles* sheets = TextureSheet_obstacles::I();
    const float left = sheets->getRect(17).size.width, middle = sheets->getRect(18).size.width,
                right = sheets->getRect(19).size.width;
    // The number of middle pieces follows from the order of the bridge types: short has 1, medium
    // 2, long 3.
    for (int pieces = 1; pieces <= 3; ++pieces) {
        SCOPED_TRACE(pieces);
        const auto type = static_cast<OT::OBSTACLES_TYPE>(OT::OBSTACLES_BRIDGE_SHORT + pieces - 1);
        ObstacleBody* bridge = make(type);
        ASSERT_NE(bridge, nullptr);
        EXPECT_EQ(bridge->getSprite()->getParent(), sheets->getSheet(TextureSheet_obstacles::SHEET_ABOVE));
        EXPECT_EQ(bridge->getSprite()->getZOrder(), 4);
        ASSERT_EQ(bridge->getSprite()->getChildren().size(), 1u);
        eng::Node* holder = bridge->getSprite()->getChildren()[0];
        // The holder is shifted left by half the total width, so the bridge is centred on its
        // sprite although its pieces are laid from the left end.
        const float width = left + pieces * middle + right;
        EXPECT_FLOAT_EQ(holder->getPosition().x, -width / 2);
        ASSERT_EQ(holder->getChildren().size(), static_cast<size_t>(pieces + 2));
        float x = 0;
        for (int i = 0; i < pieces + 2; ++i) {
            auto* piece = static_cast<eng::Sprite*>(holder->getChildren()[i]);
            // Frame 17 is the left end, 19 the right end, and 18 is repeated between them.
            const int frame = i == 0 ? 17 : i == pieces + 1 ? 19 : 18;
            EXPECT_EQ(piece->getTextureRect(), sheets->getRect(frame)) << i;
            // With the anchor at the left edge, a piece's position is just the sum of the widths
            // before it; a centred anchor would make the pieces overlap.
            EXPECT_EQ(piece->getAnchorPoint(), eng::Point(0, 0.5f));
            EXPECT_EQ(piece->getPosition(), eng::Point(x, 0));
            x += piece->getTextureRect().size.width;
        }
        // Rounding up keeps the spacing at 72 or less. A width of 140 gives 2 circles, 70 apart,
        // the first at -70 + 35 = -35.
        const int n = static_cast<int>(std::ceil(width / 72.f));
        ASSERT_EQ(bridge->getSpheres().size(), static_cast<size_t>(n));
        bridge->update_beforeCollision();
        const Sphere* first = bridge->getSpheres().front();
        EXPECT_NEAR(first->getPos().x - bridge->getPos().x, -width / 2 + width / n / 2, 1e-3f);
        EXPECT_FLOAT_EQ(first->getRadius(), 96.f);
        EXPECT_EQ(first->getWaterType(), Sphere::WT_ABOVE);
        EXPECT_EQ(first->getOwnerObjectType(), type);
    }
}

TEST_F(RiverObstaclesTest, ABridgeSpansItsWidthWithCirclesOneAndAHalfTilesWide) {
    auto* bridge = static_cast<Obstacle_bridge*>(make(OT::OBSTACLES_BRIDGE_SHORT));
    ASSERT_NE(bridge, nullptr);
    // createCollisionSpheres() adds to the circles the bridge already has, so the new ones are
    // found from this index on.
    const size_t before = bridge->getSpheres().size();
    bridge->createCollisionSpheres(140.f);
    bridge->update_beforeCollision();
    const std::vector<Sphere*>& circles = bridge->getSpheres();
    ASSERT_EQ(circles.size(), before + 2);
    const eng::Point p = bridge->getPos();
    // 140 units are split into two parts of 70 with a circle in the middle of each. They lie half
    // a tile, 32 units, below the bridge's position, and their radius is 1.5 * 64 = 96.
    const float xs[] = {-35.f, 35.f};
    for (int i = 0; i < 2; ++i) {
        const Sphere* s = circles[before + i];
        EXPECT_FLOAT_EQ(s->getPos().x - p.x, xs[i]);
        EXPECT_FLOAT_EQ(s->getPos().y - p.y, -32.f);
        EXPECT_FLOAT_EQ(s->getRadius(), 96.f);
    }
}

TEST_F(RiverObstaclesTest, WhatIsDestroyedLeavesTheSheetsAndOffersNoCircleAnyMore) {
    eng::SpriteBatch* surface = TextureSheet_obstacles::I()->getSheet(TextureSheet_obstacles::SHEET_SURFACE);
    const size_t before = surface->getChildren().size();
    const eng::Point p = visible();
    for (auto type : {OT::OBSTACLES_ROCK, OT::OBSTACLES_LOG_BIG_BURNING}) {
        SCOPED_TRACE(type);
        Obstacle* o = create(type, p);
        ASSERT_NE(o, nullptr);
        // One child is added even for the burning log, since its flames hang on the log's sprite
        // and not on the sheet.
        EXPECT_EQ(surface->getChildren().size(), before + 1);
        // Places the circles; without this the contact test could miss an obstacle that is really
        // there.
        o->update_beforeCollision();
        fishCircle(o->getPos(), Sphere::WT_SURFACE);
        EXPECT_TRUE(fishTouched());
        ObstacleController::I()->request_destroyObstacle(o);
        EXPECT_EQ(surface->getChildren().size(), before);
        // The fish's circle has not moved, so the lost contact shows that the obstacle's circles
        // have left the collision controller.
        EXPECT_FALSE(fishTouched());
    }
}

TEST_F(RiverObstaclesTest, ARockAndACliffShowTheirAnimationsAndPauseWithTheGame) {
    TextureSheet_obstacles* sheets = TextureSheet_obstacles::I();
    const struct {
        OT::OBSTACLES_TYPE type;
        int firstFrame;
    } rows[] = {{OT::OBSTACLES_ROCK, 56}, {OT::OBSTACLES_CLIFF, 21}};
    // Both obstacles stay alive after the loop, and the rock is number 0 because it was made
    // first.
    for (const auto& row : rows) {
        ObstacleBody* o = make(row.type);
        ASSERT_NE(o, nullptr);
        eng::Sprite* s = o->getSprite();
        EXPECT_EQ(s->getParent(), sheets->getSheet(TextureSheet_obstacles::SHEET_SURFACE));
        EXPECT_EQ(s->getZOrder(), 4);
        runFrames(1);
        EXPECT_EQ(s->getTextureRect(), sheets->getRect(row.firstFrame)) << row.type;
        EXPECT_EQ(eng::ActionRunner::get()->actionCount(s), 1u);
    }
    ObstacleBody* rock = static_cast<ObstacleBody*>(ObstacleController::I()->getObstacle(0));
    // The rock shows its first frame for 2.2 seconds.
    ObstacleController::I()->pause_animations();
    // 180 frames last longer than the rock's first picture. The picture must hold while paused and
    // change after the same number of frames once resumed.
    runFrames(180);
    EXPECT_EQ(rock->getSprite()->getTextureRect(), sheets->getRect(56));
    ObstacleController::I()->resume_animations();
    runFrames(180);
    EXPECT_EQ(rock->getSprite()->getTextureRect(), sheets->getRect(57));
}

TEST_F(RiverObstaclesTest, ASmashedRockOnThisSlowDeviceMakesOneOfEachEffectAndIsGoneAtTheNextUpdate) {
    // The expected sound is fetched before the rock exists, so the list contains nothing but this
    // cue.
    const std::vector<std::string> hard = soundsOf({&SoundDef::ntf_death_collision_hard_surface});
    ObstacleBody* rock = make(OT::OBSTACLES_ROCK);
    ASSERT_NE(rock, nullptr);
    rock->destroyByTovik();
    EXPECT_EQ(smashesReported(), 1);
    EXPECT_EQ(systems().size(), 1u);
    EXPECT_EQ(systemsShowing(kStone), 1);
    expectDebrisAt(rock->getPos());
    EXPECT_EQ(drainShake(), 12);
    EXPECT_EQ(sounds(), hard);
    EXPECT_EQ(popUps(), std::vector<std::string>{"+50pts"});
    // The smash marks the rock for removal and the controller's update carries it out, so the rock
    // can still be asked for its position in between.
    ObstacleController::I()->update();
    EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0);
}

TEST_F(RiverObstaclesTest, ASmashedRockOnAFastDeviceMakesThreeDebrisSystems) {
    // Made before the smash, which looks at the device's speed. The pointer is not kept, as the
    // fixture's TearDown deletes the controller.
    new FastDevice();
    ObstacleBody* rock = make(OT::OBSTACLES_ROCK);
    ASSERT_NE(rock, nullptr);
    rock->destroyByTovik();
    EXPECT_EQ(systemsShowing(kStone), 3);
    expectDebrisAt(rock->getPos());
}

// One row of expected results for a kind of log: the points in the pop-up, whether fire is heard,
// and how many debris systems and fire bursts a fast device makes.
struct LogSmash {
    OT::OBSTACLES_TYPE type;
    int popUp;
    bool fire;
    int debrisFast;
    int burstsFast;
};
// From the smash table: the pop-up, the fire sound, and the debris and bursts of a fast device.
const LogSmash kLogSmashes[] = {{OT::OBSTACLES_LOG_SMALL, 50, false, 3, 0},
                                {OT::OBSTACLES_LOG_SMALL_BURNING, 100, true, 3, 1},
                                {OT::OBSTACLES_LOG_BIG, 100, false, 6, 0},
                                {OT::OBSTACLES_LOG_BIG_BURNING, 150, true, 6, 3}};

TEST_F(RiverObstaclesTest, ASmashedLogOnThisSlowDeviceMakesOneDebrisSystemNoBurstAndItsSounds) {
    for (const LogSmash& row : kLogSmashes) {
        SCOPED_TRACE(row.type);
        // The wooden crash sounds for all four logs; the burning ones add the fire cue after it,
        // and the order counts in the comparison.
        std::vector<void (SoundDef::*)()> cues = {&SoundDef::ntf_death_collision_hard_surface_above};
        if (row.fire) cues.push_back(&SoundDef::ntf_death_collision_fire);
        const std::vector<std::string> expected = soundsOf(cues);
        ObstacleBody* log = make(row.type);
        ASSERT_NE(log, nullptr);
        sounds(); // the burning log's own, at its spawn
        // Mission events add up over the rows, so the check is for one more than before.
        const int before = smashesReported();
        log->destroyByTovik();
        EXPECT_EQ(smashesReported(), before + 1);
        EXPECT_EQ(systemsShowing(kWood), 1);
        EXPECT_EQ(systemsShowing(kFire), 0);
        expectDebrisAt(log->getPos());
        EXPECT_EQ(drainShake(), 12);
        EXPECT_EQ(sounds(), expected);
        EXPECT_EQ(popUps(), std::vector<std::string>{"+" + std::to_string(row.popUp) + "pts"});
        // A smashed log is ready to die at once, unlike a bridge, which stays standing after a
        // break.
        EXPECT_TRUE(log->readyToDie());
        ObstacleController::I()->update();
        EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0);
        // Clears the debris and the pop-ups of this row, or the next row would count them again.
        ParticleController2::I()->removeAll();
        delete SpriteEffectController::existing();
    }
}

TEST_F(RiverObstaclesTest, ASmashedLogOnAFastDeviceMakesTheTablesDebrisAndFireBursts) {
    new FastDevice();
    for (const LogSmash& row : kLogSmashes) {
        SCOPED_TRACE(row.type);
        ObstacleBody* log = make(row.type);
        ASSERT_NE(log, nullptr);
        log->destroyByTovik();
        // Big logs make 6 debris systems where small ones make 3, and just the burning ones add
        // bursts: 1 for the small log and 3 for the big one.
        EXPECT_EQ(systemsShowing(kWood), row.debrisFast);
        EXPECT_EQ(systemsShowing(kFire), row.burstsFast);
        expectDebrisAt(log->getPos());
        ObstacleController::I()->update();
        ParticleController2::I()->removeAll();
    }
}

TEST_F(RiverObstaclesTest, ALogOfAnotherTypeWarnsAndFloatsOnFiveCirclesWithoutAnimation) {
    // Made directly and not by the factory, so the controller does not own it and the test must
    // call onDestroy() and delete it.
    auto* log = new Obstacle_log(OT::OBSTACLES_BRIDGE_SHORT);
    // The local variable hides the fixture's log capture of the same name, hence the explicit
    // this.
    EXPECT_TRUE(this->log.contains("Obstacle_logObstacle_log TYPE (LOG) NOT FOUND"));
    // The unknown type falls back to five circles on the surface, the layout of a big log that
    // does not burn, but without animation, flames or smoke. Its smash still makes debris and is
    // worth 0 points.
    ASSERT_EQ(log->getSpheres().size(), 5u);
    for (const Sphere* s : log->getSpheres()) EXPECT_EQ(s->getWaterType(), Sphere::WT_SURFACE);
    EXPECT_EQ(eng::ActionRunner::get()->actionCount(log->getSprite()), 0u);
    EXPECT_TRUE(log->getSprite()->getChildren().empty());
    EXPECT_EQ(log->getSmoke(), nullptr);
    log->destroyByTovik();
    EXPECT_EQ(systemsShowing(kWood), 1);
    EXPECT_EQ(popUps(), std::vector<std::string>{"+0pts"});
    log->onDestroy();
    delete log;
}

TEST_F(TallScreenTest, ALogDriftsAQuarterPerMilleOfTheScreenHeightAFrameWhateverTheFrameRate) {
    // A factor other than 1 is set on purpose: the drift must come out the same, so it may not be
    // scaled by it.
    Globals::I()->set_fps_ajustment_factor(2.f);
    auto* log = static_cast<Obstacle_log*>(make(OT::OBSTACLES_LOG_BIG_BURNING));
    ASSERT_NE(log, nullptr);
    const eng::Point start = log->getPos();
    for (int frame = 1; frame <= 10; ++frame) ObstacleController::I()->update_beforeColision();
    // A quarter per mille of 960 is 0.24 a frame, which makes 2.4 after ten frames. The drift is
    // downwards only, and the circles' anchors follow it.
    EXPECT_NEAR(log->getPos().y, start.y - 2.4f, 1e-3f);
    EXPECT_FLOAT_EQ(log->getPos().x, start.x);
    for (const Sphere* s : log->getSpheres()) EXPECT_EQ(s->getAnchorPos(), log->getPos());
}

// The smoke holder is shared by reference count between the log and the particle controller's
// list. The controller's update drops holders that are done, so the log's hold is what keeps an
// empty one listed.
TEST_F(RiverObstaclesTest, ABurningLogsSmokeHolderIsKeptWhileItLivesAndReleasedOnceWhenItGoes) {
    const struct {
        OT::OBSTACLES_TYPE type;
        bool smoke;
    } rows[] = {{OT::OBSTACLES_LOG_SMALL, false},
                {OT::OBSTACLES_LOG_SMALL_BURNING, true},
                {OT::OBSTACLES_LOG_BIG, false},
                {OT::OBSTACLES_LOG_BIG_BURNING, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        auto* log = static_cast<Obstacle_log*>(make(row.type));
        ASSERT_NE(log, nullptr);
        ParticleSys* smoke = log->getSmoke();
        ASSERT_EQ(smoke != nullptr, row.smoke);
        if (!smoke) {
            EXPECT_TRUE(systems().empty());
            ObstacleController::I()->reset();
            continue;
        }
        ASSERT_EQ(systems().size(), 1u);
        EXPECT_EQ(systems()[0], smoke);
        // The smoke types build no system: an empty holder that the log still keeps.
        EXPECT_EQ(smoke->getParticleSys(), nullptr);
        // The update would remove a finished holder, so its survival shows that the log still
        // holds it.
        ParticleController2::I()->update();
        ASSERT_EQ(systems().size(), 1u);
        // One more owner: the log's release must leave exactly this one.
        smoke->retain_();
        // Destroying the log takes away its one hold. A second release would make the holder done
        // already here, and a forgotten one would leave it not done after the test's own release.
        ObstacleController::I()->reset();
        EXPECT_FALSE(smoke->done());
        smoke->release_();
        EXPECT_TRUE(smoke->done());
        ParticleController2::I()->update();
        EXPECT_TRUE(systems().empty());
    }
}

// Repeats the log's random draws to predict where its flames stand. The order within a flame is
// angle, horizontal radius, vertical radius; changing it in the log moves the flames and fails
// this test.
TEST_F(RiverObstaclesTest, ABurningLogsFlamesArePlacedFromTheRandomDrawsInTheirOrderAndBurn) {
    TextureSheet_obstacles* sheets = TextureSheet_obstacles::I();
    const struct {
        OT::OBSTACLES_TYPE type;
        int flames;
        int centreFrame;
        float maxRadiusX;
    } rows[] = {{OT::OBSTACLES_LOG_SMALL_BURNING, 3, 66, 30}, {OT::OBSTACLES_LOG_BIG_BURNING, 11, 22, 75}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const eng::Size frame = sheets->getRect(row.centreFrame).size;
        const eng::Point centre(frame.width / 2, frame.height / 2);
        // The same seed is set before the prediction and again before the log is made, so both
        // read the same numbers.
        sys::Random::seed(77);
        std::vector<eng::Point> expected;
        for (int i = 0; i < row.flames; ++i) {
            // If the three draws of a small log's flame were each one half, the angle would be pi
            // and the radii 17.5 and 12.5. The offset (-17.5, 30) is then doubled to (-35, 60)
            // from the frame's centre.
            const float angle = 6.28318530718f * static_cast<float>(sys::Random::next48()) / 2147483648.f;
            const float rx = 5 + static_cast<float>(sys::Random::next48()) / 2147483648.f * (row.maxRadiusX - 5);
            const float ry = 5 + static_cast<float>(sys::Random::next48()) / 2147483648.f * 15;
            // Doubled on this HD device.
            expected.push_back(centre + eng::Point(std::cos(angle) * rx, std::sin(angle) * ry + 30) * 2.f);
        }
        sys::Random::seed(77);
        ObstacleBody* log = make(row.type);
        ASSERT_NE(log, nullptr);
        const std::vector<eng::Node*>& flames = log->getSprite()->getChildren();
        // Checked before the loop, which reads the prediction with the flame's index.
        ASSERT_EQ(flames.size(), expected.size());
        for (size_t i = 0; i < flames.size(); ++i) {
            auto* flame = static_cast<eng::Sprite*>(flames[i]);
            EXPECT_NEAR(flame->getPosition().x, expected[i].x, 1e-3f) << i;
            EXPECT_NEAR(flame->getPosition().y, expected[i].y, 1e-3f) << i;
            EXPECT_EQ(flame->getTextureRect(), sheets->getRect(9));
            EXPECT_EQ(eng::ActionRunner::get()->actionCount(flame), 1u);
        }
        // The fire's frames run from 9 on, one each twentieth of a second.
        runFrames(4);
        // Four frames are enough to pass the first twentieth of a second, so the fire has moved on
        // by one picture.
        EXPECT_EQ(static_cast<eng::Sprite*>(flames[0])->getTextureRect(), sheets->getRect(10));
        ObstacleController::I()->reset();
    }
}

TEST_F(RiverObstaclesTest, ALowMemoryDeviceBurnsAThirdOfTheFlamesAndAtLeastOne) {
    // Must be set before the logs are made, because the flames are created along with them.
    Globals::I()->setLowMemDevice(true);
    const struct {
        OT::OBSTACLES_TYPE type;
        size_t flames;
    } rows[] = {{OT::OBSTACLES_LOG_SMALL_BURNING, 1}, {OT::OBSTACLES_LOG_BIG_BURNING, 3}};
    for (const auto& row : rows) {
        ObstacleBody* log = make(row.type);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->getSprite()->getChildren().size(), row.flames) << row.type;
    }
}

TEST_F(RiverObstaclesTest, ABurningLogSoundsItsFireWhenItAppears) {
    const std::vector<std::string> fire = soundsOf({&SoundDef::ntf_log_fire_spawn});
    // Guards the comparison below: with an empty expectation, a silent log would pass.
    ASSERT_FALSE(fire.empty());
    for (auto type : {OT::OBSTACLES_LOG_SMALL_BURNING, OT::OBSTACLES_LOG_BIG_BURNING}) {
        ASSERT_NE(make(type), nullptr);
        EXPECT_EQ(sounds(), fire) << type;
    }
    for (auto type : {OT::OBSTACLES_LOG_SMALL, OT::OBSTACLES_LOG_BIG, OT::OBSTACLES_ROCK}) {
        ASSERT_NE(make(type), nullptr);
        EXPECT_TRUE(sounds().empty()) << type;
    }
}

TEST_F(RiverObstaclesTest, ABridgeTouchedForTwelveFramesOnThisSlowDeviceBreaksOnlyAtTheFirst) {
    Obstacle* bridge = make(OT::OBSTACLES_BRIDGE_MEDIUM);
    ASSERT_NE(bridge, nullptr);
    // The contact lasts twelve frames, but on a slow device just the first one has an effect.
    EXPECT_EQ(smashFor12Frames(bridge), std::vector<int>{1});
    EXPECT_EQ(smashesReported(), 1);
    EXPECT_EQ(popUps(), std::vector<std::string>{"+100pts"});
    // A bridge is not used up by the smash and stays in the river.
    EXPECT_FALSE(bridge->readyToDie());
}

TEST_F(RiverObstaclesTest, ABridgeTouchedForTwelveFramesOnAFastDeviceBreaksAtEveryFifthFrame) {
    new FastDevice();
    Obstacle* bridge = make(OT::OBSTACLES_BRIDGE_LONG);
    ASSERT_NE(bridge, nullptr);
    // Breaks come five frames apart: 1, 6 and 11. Mission report and pop-up are still given once
    // for the whole contact, so a long touch does not earn more points.
    EXPECT_EQ(smashFor12Frames(bridge), (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(smashesReported(), 1);
    EXPECT_EQ(popUps(), std::vector<std::string>{"+100pts"});
    ObstacleController::I()->update();
    EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 1);
}

TEST_F(RiverObstaclesTest, TheInvisibleBlockerShowsNothingAndGoesQuietlyWhenSmashed) {
    ObstacleBody* blocker = make(OT::OBSTACLES_INVISIBLE_SPHERE);
    ASSERT_NE(blocker, nullptr);
    eng::Sprite* s = blocker->getSprite();
    TextureSheet_obstacles* sheets = TextureSheet_obstacles::I();
    // It does have a sprite, on the sheet under the water, but with the empty frame. The sprite
    // gives it a position like the other obstacles while nothing is seen.
    EXPECT_EQ(s->getParent(), sheets->getSheet(TextureSheet_obstacles::SHEET_UNDER));
    EXPECT_EQ(s->getZOrder(), 0);
    EXPECT_EQ(s->getTextureRect(), sheets->getRect(TextureSheet_obstacles::kEmptyFrame));
    EXPECT_TRUE(s->getChildren().empty());
    EXPECT_EQ(eng::ActionRunner::get()->actionCount(s), 0u);
    blocker->destroyByTovik();
    // The smash has no visible or audible reward and is not reported to the missions, yet the
    // blocker is removed at the next update.
    EXPECT_EQ(smashesReported(), 0);
    EXPECT_TRUE(popUps().empty());
    EXPECT_TRUE(systems().empty());
    EXPECT_EQ(drainShake(), 0);
    ObstacleController::I()->update();
    EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0);
}

TEST_F(RiverObstaclesTest, TheRiversObstaclesDieHalfAScreenBelowTheView) {
    // On the 480 high screen this is the world height shown at screen y = -240.
    const float below = World::I()->convertScreenPosToWorldpos(eng::Point(0, -0.5f * screenHeight)).y;
    for (auto type : {OT::OBSTACLES_ROCK, OT::OBSTACLES_LOG_SMALL, OT::OBSTACLES_BRIDGE_SHORT,
                      OT::OBSTACLES_INVISIBLE_SPHERE}) {
        SCOPED_TRACE(type);
        Obstacle* o = create(type, eng::Point(10, below));
        ASSERT_NE(o, nullptr);
        // The limit itself still counts as alive; 0.01 below it the obstacle is ready to die, and
        // the controller removes it at its next update.
        EXPECT_FALSE(o->readyToDie());
        o->setPos(eng::Point(10, below - 0.01f));
        EXPECT_TRUE(o->readyToDie());
        ObstacleController::I()->update();
        EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0);
    }
}
} // namespace
