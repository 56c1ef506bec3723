/*
 * Streams checkpoint 0 up the river with the real pickups, renders it headless, and checks that
 * stars and boosts can be seen and that a touched star is counted. The fixture's frame() moves the
 * world and runs the maps, the spawner, the obstacles and the collision pass. firstOnScreen() then
 * finds a pickup well inside the screen, and showsYellowAt() reads a pixel back from the drawn
 * frame. The test steers the fish's collision circle by hand, so a touch happens in exactly the
 * frame it chooses. State lives in singletons shared by the controllers, which is why TearDown
 * deletes them one by one before the next test.
 */
#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/level/AnimationController.h"
#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "game/level/Obstacle_boost.h"
#include "game/level/Obstacle_star.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/ParticleController2.h"
#include "game/level/SeasonAndTovikLoadUnloadController.h"
#include "game/level/SpriteEffectController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TovikTypeController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuViewController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/missions/Stats.h"
#include "game/platform/AndroidCommunication.h"
#include "game/run/ComboController.h"
#include "game/run/ComboPoints.h"
#include "game/run/PointsController.h"
#include "game/run/PowerupController.h"
#include "game/run/PowerupSpawnController.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/services/FlurryController.h"
#include "game/services/GameCenterInfoController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasDef.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/TextureCache.h"
#include "tests/game/level/SpawnTestSupport.h"
#include "tests/game/level/StreamTestSupport.h"

namespace {

// Checkpoint 0 streamed up the river and drawn headless, with the real pickups built from what the maps
// place, the sheets loaded as a game load does, the in-game counters on screen and the fish's circle.
class PickupsRiverDrawTest : public DrawnStreamTest {
protected:
    // The base set-up has to run first, because it supplies the layer that the menu controller is
    // added to. The sheets are requested before the animation controller is touched.
    void SetUp() override {
        DrawnStreamTest::SetUp();
        eng::Director::get()->mainLoop(1.f / 60.f);
        layer->addChild(MenuViewController::I(), 12);
        UnloadLoadTextureSheetController::I()->request_load();
        AnimationController::I();
        // A movable circle of radius 0.5 * 64 = 32 stands in for the fish in the collision pass.
        // Its owner type marks it as the player, and the test keeps it far off the river at x =
        // -5000 except for the one frame of the touch.
        fish = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(), eng::Point(-5000, 0), 0.5f * 64);
        fish->setOwnerObjectType(OBSTACLES_TYPES::OBSTACLES_PLAYER);
        SphereCollisionController::I()->setSingleCollisionSphere(fish);
    }
    // The obstacles go first, while the sheets and controllers they were built with still exist.
    // The circle is deleted after the collision controller, which was given a pointer to it in
    // SetUp. A controller newly used by these tests needs its own line here, or its state carries
    // over into the next test.
    void TearDown() override {
        delete ObstacleController::existing();
        delete ObstaclesSpawnController::existing();
        delete SphereCollisionController::existing();
        delete fish;
        deleteSpawnReceivers();
        deletePowerupSpawnReceivers();
        delete OrangeStarController::existing();
        delete UnloadLoadTextureSheetController::existing();
        delete SeasonAndTovikLoadUnloadController::existing();
        delete ObstaclesWarnings::existing();
        delete StarsPanel::existing();
        delete Stars::existing();
        delete ComboController::existing();
        delete ComboPoints::existing();
        delete PointsController::existing();
        delete ParticleController2::existing();
        delete SpriteEffectController::existing();
        delete InfoCollector::existing();
        delete Stats::existing();
        delete GameCenterInfoController::existing();
        delete MenuViewController::existing();
        delete AnimationController::existing();
        delete AnimationGenerator_obstacles::existing();
        delete AnimationGenerator_tovik::existing();
        delete AnimationGenerator_pelinora::existing();
        delete TextureSheet_obstacles::existing();
        delete TextureSheet_tovik::existing();
        delete TextureSheet_pelinora::existing();
        delete SoundController::existing();
        delete GameSettings::existing();
        delete XmasDef::existing();
        delete TovikTypeController::existing();
        delete VXGuiLabelAjustmentCtrl::existing();
        delete FontController::existing();
        delete FitToScreenController::existing();
        delete AndroidCommunication::existing();
        // The registry and the skin are emptied rather than deleted, since they outlive the single
        // test.
        eng::AnimationRegistry::get()->purge();
        GUISkin::Skin()->Clear();
        DrawnStreamTest::TearDown();
        // The mixer goes last, after the sound controller and the base fixture's own clean-up.
        delete snd::Mixer::get();
    }

    // One frame of a run as far as the river goes: the maps, the spawner, the obstacles' phases, the drawing.
    void frame() {
        // The world node moves down by 8 units a frame, so the view climbs the river by the same
        // amount: 1500 frames cover 12000 units.
        eng::Node* world = World::I()->getTranslationNode();
        world->setPosition(world->getPosition() - eng::Point(0, 8));
        // Keeps the fish at the same screen point, 100 above the bottom edge and centred, by
        // converting that point anew after the world has moved. Doing this before the move would
        // leave it 8 units behind.
        FishInteractive::I()->setPos(World::I()->convertScreenPosToWorldpos(eng::Point(kWidth / 2.f, 100)));
        TileMapController::I()->update();
        ObstaclesSpawnController::I()->update();
        ObstacleController* obstacles = ObstacleController::I();
        // The order matters from here: update_beforeColision() brings the circles to their
        // sprites, the sphere pass tests them, and update_afterColision() lets the obstacles
        // react. With the pass placed earlier, a touch would be judged on the positions of the
        // frame before.
        obstacles->update();
        obstacles->update_beforeColision();
        SphereCollisionController::I()->update();
        obstacles->update_afterColision();
        eng::Director::get()->mainLoop(1.f / 60.f);
    }
    // Whether the sprite, well inside the screen, shows the obstacle atlas's green in its lower part, where
    // the generated frames have no label.
    // The generated star and boost are yellow over the blue river just above their middle.
    bool showsYellowAt(eng::Sprite* sprite) {
        const eng::Point centre = World::I()->convertWorldposToScreenPos(sprite->getPosition());
        // The sampled point lies 5% of the frame height above the sprite's centre, so a frame 100
        // high is read 5 pixels above its middle.
        const float h = sprite->getTextureRect().size.height;
        const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y + 0.05f * h);
        // Answers false while the sprite is near an edge, leaving a full frame height plus 8
        // pixels free above and below. The caller just tries again on a later frame, so false does
        // not yet mean that the picture is wrong.
        if (x < 8 || x >= kWidth - 8 || centre.y - h < 8 || centre.y + h > kHeight - 8) return false;
        const eng::Image shot = gl.readFrame();
        // Screen y counts from the bottom and image rows from the top, hence the flip: y = 0 reads
        // row kHeight - 1.
        const uint8_t* p = shot.pixel(x, kHeight - 1 - y);
        // Yellow means red and green both exceed blue by more than 40. A pixel of 200, 180, 60
        // passes, while a water-like 60, 90, 160 fails on red. The sums are done in int, so a blue
        // of 230 gives 270 and does not wrap round.
        return p[0] > p[2] + 40 && p[1] > p[2] + 40;
    }
    // Returns the first obstacle of the given class, in the controller's order, that passes the
    // filter and lies inside the screen by more than 80 pixels at the sides and 120 at top and
    // bottom. The pointer belongs to the controller and may die in a later frame, so callers look
    // it up again after frame().
    template <class Kind>
    Kind* firstOnScreen(bool (*fits)(Kind*)) {
        for (int i = 0; i < ObstacleController::I()->getNumberOfObstacles(); ++i) {
            // The cast yields null for obstacles of another class, which are skipped before the
            // filter sees them.
            Kind* k = dynamic_cast<Kind*>(ObstacleController::I()->getObstacle(i));
            if (!k || !fits(k)) continue;
            const eng::Point s = World::I()->convertWorldposToScreenPos(k->getPos());
            if (s.x > 80 && s.x < kWidth - 80 && s.y > 120 && s.y < kHeight - 120) return k;
        }
        // Null is the normal answer while the river shows no such pickup; the test loops until it
        // gets something else.
        return nullptr;
    }

    // Accepts a star that still waits in the river and whose type is not beyond
    // OBSTACLES_STAR_AIR. The comparison depends on the order of the enum, so a star type inserted
    // there changes what passes.
    static bool isNormalInRiver(Obstacle_star* s) {
        return s->getState() == Obstacle_star::IN_RIVER && s->getType() <= OBSTACLES_TYPES::OBSTACLES_STAR_AIR;
    }

    Sphere* fish = nullptr;
};

// Runs in three stages on one river: both pickups are seen drawn, one star is touched and followed
// to the counter, and then the character is changed. The later stages rely on the state left by
// the earlier ones.
TEST_F(PickupsRiverDrawTest, StarsAndBoostsShowAtTheirSpawnPointsAndATouchedStarCountsTwoAtTheCounter) {
    ASSERT_TRUE(loadCheckpointZero());

    Obstacle_boost* boost = nullptr;
    bool starShown = false, boostShown = false;
    // Ends as soon as both kinds have been seen yellow. The limit of 1500 frames turns a pickup
    // that does not show into a failed expectation instead of an endless loop.
    for (int i = 0; i < 1500 && !(starShown && boostShown); ++i) {
        frame();
        Obstacle_star* star = firstOnScreen<Obstacle_star>(&isNormalInRiver);
        // The unary plus turns the captureless lambda into the plain function pointer that
        // firstOnScreen() takes.
        boost = firstOnScreen<Obstacle_boost>(+[](Obstacle_boost*) { return true; });
        if (star && !starShown) starShown = showsYellowAt(star->getRiverSprite());
        if (boost && !boostShown) boostShown = showsYellowAt(boost->getSprite());
    }
    EXPECT_TRUE(boostShown);
    EXPECT_TRUE(starShown);

    Obstacle_star* star = nullptr;
    // Looks for a star afresh, because the one found in the first loop may have left the river
    // since.
    for (int i = 0; i < 1500 && !star; ++i) {
        frame();
        star = firstOnScreen<Obstacle_star>(&isNormalInRiver);
    }
    ASSERT_NE(star, nullptr);
    // The fish's circle on the star for one frame: it flies to the counter and counts there.
    const int before = Stars::I()->getStars();
    // The circle takes the star's own water layer as well as its position, so the touch does not
    // depend on the layer the fish would swim in.
    fish->setWaterType(star->getSphere()->getWaterType());
    fish->setPos(star->getSphere()->getPos());
    frame();
    // The circle leaves again at once, so no second pickup is touched during the flight and the
    // count below comes from this star alone.
    fish->setPos(eng::Point(-5000, 0));
    ASSERT_EQ(star->getState(), Obstacle_star::PICKED_UP);
    // The states advance one a frame: PICKED_UP in the frame of the touch, FLYING in the next.
    frame();
    ASSERT_EQ(star->getState(), Obstacle_star::FLYING);
    const eng::Point target = StarsPanel::I()->getStarPos();
    // After 29 more frames the star has arrived within 2 pixels of the counter, but its value is
    // added a frame later. Checking the count before that last frame would still find the old
    // number.
    for (int i = 0; i < 29; ++i) frame();
    EXPECT_NEAR(star->getFlightSprite()->getPosition().x, target.x, 2.f);
    EXPECT_NEAR(star->getFlightSprite()->getPosition().y, target.y, 2.f);
    frame();
    EXPECT_EQ(Stars::I()->getStars(), before + 2);

    // Another character: the art goes at once and comes back as the new character's.
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    // Both checks come before any further frame, so the unloading and the removal of the obstacles
    // must happen inside setType_next() itself.
    EXPECT_FALSE(UnloadLoadTextureSheetController::I()->isLoaded());
    EXPECT_EQ(ObstacleController::I()->getNumberOfObstacles(), 0);
    // The controller is told that the update is done before the sheets are requested again. The
    // sheet's texture is then compared by pointer with the cached one.
    SeasonAndTovikLoadUnloadController::I()->ntf_did_update();
    UnloadLoadTextureSheetController::I()->request_load();
    EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getTexture(), eng::TextureCache::get()->find("Atlas_pingy_HD.png"));
}

} // namespace
