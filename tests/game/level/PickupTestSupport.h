#pragma once
#include <string>

#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/level/AnimationController.h"
#include "game/level/ObstacleController.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/World.h"
#include "runtime/engine/Layer.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/MissionEventRecorder.h"

// The run's counters and GUI, the obstacle sheets as a load attaches them (the river layers in the
// world, the screen layer on the game layer), the real factory, and the fish's circle at the fish.
// The world's origin is at (160, 36) on the 320 x 480 screen, so "below the view" is below y -276.
class PickupTest : public RunFixture {
protected:
    using OT = OBSTACLES_TYPES;
    using Sheets = TextureSheet_obstacles;
    static constexpr float kBelowView = -276.f;

    void SetUp() override {
        RunFixture::SetUp();
        missionEvents = new MissionEventRecorder();
        eng::Node* world = World::I()->getTranslationNode();
        for (Sheets::SPRITE_SHEETS s : {Sheets::SHEET_UNDER, Sheets::SHEET_SURFACE, Sheets::SHEET_ABOVE})
            Sheets::I()->createAndAttachSheet(s, world);
        Sheets::I()->createAndAttachSheet(Sheets::SHEET_SCREENSPACE, layer);
        AnimationController::I();
        fish = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(), eng::Point(), 0.5f * tile());
        fish->setOwnerObjectType(OT::OBSTACLES_PLAYER);
        SphereCollisionController::I()->setSingleCollisionSphere(fish);
        placeFish(eng::Point(0, 0), Sphere::WT_SURFACE);
    }
    void TearDown() override {
        delete ObstacleController::existing();
        delete SphereCollisionController::existing();
        delete fish;
        delete OrangeStarController::existing();
        delete OnlyOneInstanceController::existing();
        delete ModalViewMessageController::existing();
        delete SlowDevicePerformanceCtrl::existing();
        RunFixture::TearDown();
    }

    static float tile() { return Globals::I()->getTileSize(); }
    static ObstacleController* obstacles() { return ObstacleController::I(); }

    // The object the factory built for the type at p, or null.
    template <class Kind>
    Kind* create(OT::OBSTACLES_TYPE type, eng::Point p) {
        const int before = obstacles()->getNumberOfObstacles();
        obstacles()->request_create(type, p);
        if (obstacles()->getNumberOfObstacles() == before) return nullptr;
        return dynamic_cast<Kind*>(obstacles()->getObstacle(before));
    }
    // The fish and its circle at p, on a water layer (swimming, diving, jumping).
    void placeFish(eng::Point p, Sphere::WATER_TYPE water) {
        tovik->stand(p);
        fish->setPos(p);
        fish->setWaterType(water);
    }
    // The obstacles' share of a game frame, in the game's order.
    void frame() {
        obstacles()->update();
        obstacles()->update_beforeColision();
        SphereCollisionController::I()->update();
        obstacles()->update_afterColision();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    int reported(const std::string& event) const { return missionEvents->count(event); }
    const std::vector<std::pair<std::string, int>>& reports() const { return missionEvents->reports; }
    int told(const std::string& notice) const {
        int n = 0;
        for (const std::string& s : tovik->told()) n += s == notice;
        return n;
    }

    Sphere* fish = nullptr;
    MissionEventRecorder* missionEvents = nullptr;
};
