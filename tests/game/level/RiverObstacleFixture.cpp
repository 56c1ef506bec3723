#include "tests/game/level/RiverObstacleFixture.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/level/AnimationController.h"
#include "game/level/Fire.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/World.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/system/Random.h"

void RiverObstacleTest::SetUp() {
    RunFixture::SetUp();
    missionEvents = new MissionEventRecorder();
    // The screen is read once, when the globals are made: make them again for this screen.
    setViewSize(screenWidth, screenHeight);
    // After the delete, the next Globals::I() makes a new object that reads the new size. The
    // active layer was stored in the old one and must be set again.
    delete Globals::I();
    Globals::I()->setActiveLayer(layer);
    eng::Node* world = World::I()->getTranslationNode();
    for (int sheet = 0; sheet < 4; ++sheet)
        TextureSheet_obstacles::I()->createAndAttachSheet(static_cast<TextureSheet_obstacles::SPRITE_SHEETS>(sheet),
                                                          world);
    AnimationController::I();
    // The base fixture's fish is replaced, and both pointers now name the same object. It must be
    // deleted through one of them only.
    delete tovik;
    tovik = fish = new FishAt();
    fish->stand(visible());
    // Seeded last, so random draws made during the set-up do not shift the sequence a test sees.
    sys::Random::seed(19);
}

void RiverObstacleTest::TearDown() {
    delete ObstacleController::existing();
    delete SphereCollisionController::existing();
    // The circle is freed once the collision controller that pointed to it is gone.
    delete fishSphere;
    delete ObstaclesWarnings::existing();
    delete Fire::existing();
    // Also removes a FastDevice that a test made with a bare new.
    delete SlowDevicePerformanceCtrl::existing();
    delete SeasonParticlesController::existing();
    delete ModalViewMessageController::existing();
    RunFixture::TearDown();
}

// A new obstacle is recognised by the grown count and found at the old count's index: with 2
// obstacles before, it is number 2. If the factory made nothing, the answer is null instead of
// some older obstacle.
Obstacle* RiverObstacleTest::create(OBSTACLES_TYPES::OBSTACLES_TYPE type, eng::Point p) {
    ObstacleController* c = ObstacleController::I();
    const int before = c->getNumberOfObstacles();
    c->request_create(type, p);
    return c->getNumberOfObstacles() > before ? c->getObstacle(before) : nullptr;
}

eng::Point RiverObstacleTest::visible() const {
    return World::I()->convertScreenPosToWorldpos(eng::Point(screenWidth / 2, screenHeight / 2));
}

const std::vector<ParticleSys*>& RiverObstacleTest::systems() const { return ParticleController2::I()->getSystems(); }

int RiverObstacleTest::systemsShowing(const std::string& textureFile) const {
    eng::Texture* texture = eng::TextureCache::get()->load(textureFile);
    int n = 0;
    // A holder may have no emitter, so that is tested before its texture is asked for. A match
    // adds 1 because the bool converts to int.
    for (ParticleSys* p : systems()) n += p->getParticleSys() && p->getParticleSys()->getTexture() == texture;
    return n;
}

int RiverObstacleTest::drainShake() {
    World* world = World::I();
    eng::Node* node = world->getTranslationNode();
    // The shake's first two draws, strength 1 and 1% of the mean screen dimension.
    const uint64_t seed = 1919;
    sys::Random::seed(seed);
    // With a 320 x 480 screen the mean is 400 and the amplitude 4. A draw u between 0 and 1
    // becomes u * 8 - 4, so 0.75 moves the world by 2.
    const float amplitude = 0.01f * Globals::I()->getScreenWH();
    const float ux = static_cast<float>(sys::Random::next48()) / 2147483648.f;
    const float uy = static_cast<float>(sys::Random::next48()) / 2147483648.f;
    const eng::Point expected(ux * 2.f * amplitude - amplitude, uy * 2.f * amplitude - amplitude);
    // Seeding again replays the same draws for the world, which makes the prediction valid.
    // Drawing any other number between here and the first updateShake() would break it.
    sys::Random::seed(seed);
    int frames = 0;
    for (int i = 0; i < 100; ++i) {
        const eng::Point before = node->getPosition();
        world->updateShake();
        const eng::Point moved = node->getPosition() - before;
        // A frame without movement ends the shake, and 0 is returned if there was none. The limit
        // of 100 stops a shake that does not fade.
        if (moved == eng::Point()) break;
        if (frames == 0) {
            EXPECT_FLOAT_EQ(moved.x, expected.x);
            EXPECT_FLOAT_EQ(moved.y, expected.y);
        }
        ++frames;
    }
    // Puts the world back at the origin, so leftover displacement does not spoil later conversions
    // between screen and world.
    node->setPosition(0, 0);
    return frames;
}

std::vector<std::string> RiverObstacleTest::popUps() { return textsUnder(guiRoot()); }

Sphere* RiverObstacleTest::fishCircle(eng::Point at, int layer) {
    // One circle exists at a time: the former one is freed, and the controller gets the new one
    // before the next collision pass.
    delete fishSphere;
    fishSphere = new Sphere(Sphere::TYPE_MOVABLE, at, eng::Point(), 0.5f * Globals::I()->getTileSize());
    fishSphere->setWaterType(static_cast<Sphere::WATER_TYPE>(layer));
    SphereCollisionController::I()->setSingleCollisionSphere(fishSphere);
    return fishSphere;
}

// Needs an earlier fishCircle(), and obstacles whose circles have already been placed by
// update_beforeCollision().
bool RiverObstacleTest::fishTouched() {
    SphereCollisionController::I()->update();
    return fishSphere->getCollision();
}
