#pragma once
#include <string>
#include <vector>

#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/level/ObstacleController.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/MissionEventRecorder.h"

class Obstacle;
class ParticleSys;
class Sphere;

// The fish anywhere on the river.
struct FishAt : CounterTovikProbe {};

// A device fast enough for every effect.
class FastDevice : public SlowDevicePerformanceCtrl {
public:
    FastDevice() { fpsLow = false; }
};

// The run with the obstacle atlas's four sheets and its animations in the world, the real factory,
// and the fish standing where the camera looks, on a screen of the size asked for before SetUp.
class RiverObstacleTest : public RunFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Through the factory, placed at p; null when it made nothing.
    Obstacle* create(OBSTACLES_TYPES::OBSTACLES_TYPE type, eng::Point p);
    // The world point shown at the screen's centre.
    eng::Point visible() const;
    // The particle holders made since the start, and how many of them show a texture file.
    const std::vector<ParticleSys*>& systems() const;
    int systemsShowing(const std::string& textureFile) const;
    // Runs the world's shake out; answers the frames it moved the world, after checking that the
    // first move is the one of strength 1 from the seeded random source.
    int drainShake();
    // The texts of the pop-ups on the in-game GUI.
    std::vector<std::string> popUps();
    // The smashes by the destructive power-up that reached the missions.
    int smashesReported() const { return missionEvents->count("ntf_destructive_powerup_destroy_obstacle"); }
    // A circle of the fish's size on a layer, tested against the obstacles' circles.
    Sphere* fishCircle(eng::Point at, int layer);
    bool fishTouched();

    float screenWidth = 320, screenHeight = 480;
    FishAt* fish = nullptr;
    MissionEventRecorder* missionEvents = nullptr;
    Sphere* fishSphere = nullptr;
};
