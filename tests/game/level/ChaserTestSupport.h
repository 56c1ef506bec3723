/*
 * Gives tests a running scene in which ObstacleController makes and updates obstacles around a
 * scripted fish. A test queues random draws, calls create for an obstacle and step to let time
 * pass, then reads the obstacle, what the fish recorded or the sound cues. Much of the state sits
 * in singletons, so TearDown has to delete them for the next test to start afresh.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "game/core/PelinoraTalk.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundDef.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/ParticleController2.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/SpriteEffectController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/EntityController.h"
#include "game/run/FishInteractive.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/World.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "tests/support/UtilitySelection.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"
#include "runtime/system/Random.h"
#include "tests/game/level/SheetTestSupport.h"
#include "tests/game/run/RecordingTovikController.h"
#include "tests/support/EntitiesOf.h"
#include "tests/support/SoundCueProbe.h"

// Where the fish is and how it meets the net; and what it was told.
class ChaserFishProbe : public RecordingTovikController {
public:
    void answerNet(bool caught) { netAnswer = caught; }
    // Returns the recorded list itself and not a copy, so it must not be used after the fish is
    // deleted.
    const std::vector<TOVIK_SPECIAL_CASES::type>& begun() const { return specialCases; }
};

using ChaserCueProbe = SoundCueProbe;

// A running scene with the world in it, the chaser's and the obstacle sheets on the world, the real
// factory, a scripted fish and scripted 32-bit draws (0 once the script is used up).
class ChaserTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        beforeSheets();
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        // The fixture keeps its own reference to the layer besides the scene's, and TearDown gives
        // it back with release().
        layer = new eng::Layer();
        scene->addChild(layer);
        Globals::I()->setActiveLayer(layer);
        eng::Node* world = World::I()->getTranslationNode();
        TextureSheet_tovik::I()->createAndAttachSheet(world);
        for (int l = 0; l < 4; ++l)
            TextureSheet_obstacles::I()->createAndAttachSheet(static_cast<TextureSheet_obstacles::SPRITE_SHEETS>(l),
                                                              world);
        TextureSheet_pelinora::I()->createAndAttachSheet(world);
        fish = new ChaserFishProbe();
        sound = new ChaserCueProbe();
        controller = new ObstacleController();
        // Hands out the queue from the front: with 7 and 9 queued, the draws give 7, 9 and then 0
        // from there on. The lambda holds this, so it has to be taken out before the fixture is
        // destroyed.
        sys::Random::override32([this]() -> uint32_t {
            if (readingCues || draws.empty()) return 0;
            const uint32_t r = draws.front();
            draws.pop_front();
            return r;
        });
        runFrames(1);
    }
    void TearDown() override {
        // The controller goes first, while the fish, the sound probe and the world are still there
        // for its obstacles.
        delete controller;
        delete EntityController::existing();
        delete SpriteEffectController::existing();
        delete ParticleController2::existing();
        delete SphereCollisionController::existing();
        delete OnlyOneInstanceController::existing();
        delete InfoCollector::existing();
        delete FishInteractive::existing();
        deleteUtilitySelection();
        delete PelinoraTalk::existing();
        delete sound;
        delete fish;
        delete ObstaclesWarnings::existing();
        delete ModalViewMessageController::existing();
        delete SlowDevicePerformanceCtrl::existing();
        delete SeasonParticlesController::existing();
        delete FitToScreenController::existing();
        delete World::existing();
        layer->release();
        // Cleared only after the deletes, so a draw made during them still comes from the script.
        sys::Random::override32(nullptr);
        SheetTest::TearDown();
    }

    // Where a drawing test starts its context, before any texture is made.
    virtual void beforeSheets() {}
    // One game frame of the obstacles, then the engine's (actions, release pool).
    void step(int n = 1) {
        // The two collision hooks run back to back, with no call between them. The engine's frame
        // comes last, so actions started by the updates above already advance in the same step.
        for (int i = 0; i < n; ++i) {
            PelinoraTalk::I()->update();
            controller->update();
            controller->update_beforeColision();
            controller->update_afterColision();
            runFrames(1);
        }
    }
    template <class Kind>
    Kind* create(OBSTACLES_TYPES::OBSTACLES_TYPE type, eng::Point p = eng::Point()) {
        // The count before the request is the index a newly added obstacle gets: with 3 present,
        // the new one is number 3. Null means either that the count did not change or that the
        // obstacle made is not a Kind, so tests should check the result before using it.
        const int before = controller->getNumberOfObstacles();
        controller->request_create(type, p);
        if (controller->getNumberOfObstacles() == before) return nullptr;
        return dynamic_cast<Kind*>(controller->getObstacle(before));
    }
    std::vector<SOUND_ID> cues() {
        // While the flag is set, draws give 0 and take nothing from the queue, so reading the cues
        // does not shift the numbers meant for the obstacles.
        readingCues = true;
        std::vector<SOUND_ID> ids = sound->firstSounds();
        readingCues = false;
        return ids;
    }
    // The camera moves up the river by moving the world down.
    static void moveCamera(float dy) {
        eng::Node* node = World::I()->getTranslationNode();
        // Subtracting makes a positive dy move the camera up: from y 0, a dy of 100 puts the world
        // at -100.
        node->setPosition(node->getPosition() - eng::Point(0, dy));
    }
    // The share of the screen's height at which the camera settles.
    static float lookAt() {
        // This really moves the camera, so a test that places it by hand should do so after this
        // call. A scale node at y 300 on a screen 1000 high gives 0.3.
        World::I()->moveCameraToLookAtTarget(1.f);
        return World::I()->getScaleNode()->getPosition().y / Globals::I()->getScreenHeight();
    }
    static float tile() { return Globals::I()->getTileSize(); }
    static bool chaserLives() { return OnlyOneInstanceController::I()->pelinoraExist(); }

    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    ChaserFishProbe* fish = nullptr;
    ChaserCueProbe* sound = nullptr;
    ObstacleController* controller = nullptr;
    // Queue the values in the order the code will draw them, before the call that uses them;
    // leftovers go to whatever draws next.
    std::deque<uint32_t> draws;
    bool readingCues = false;
};
