#pragma once
#include "game/level/ObstacleBody.h"

// A wave that fades in above the fish, rolls down the river for a few tiles and fades out; it
// never touches the fish.
class Obstacle_waterwave : public ObstacleBody {
public:
    enum PHASE : int { PHASE_FADE_IN = 0, PHASE_SHOWN = 1, PHASE_FADE_OUT = 2, PHASE_DONE = 3 };

    explicit Obstacle_waterwave(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void update_beforeCollision() override;
    // Across the river only: the height was chosen from the fish.
    void setPos(eng::Point p) override;
    bool readyToDie() override { return phase == PHASE_DONE; }
    void pauseAnimations() override {}
    void resumeAnimations() override {}
    // For ever; nothing when it already runs. A wave shows its still frame unless told otherwise.
    void runAnimation(ANIMATIONS::ANITYPE a);

    int getPhase() const { return phase; }
    OBSTACLES_TYPES::OBSTACLES_TYPE getWaveType() const { return waveType; }

private:
    void showAngle();

    ANIMATIONS::ANITYPE currentAnimation = ANIMATIONS::ANI_NONE;
    // Mean screen dimensions per frame; negative is downstream.
    float speed;
    // Across the river, in the same unit: always 0, never read, since every wave rolls straight down.
    [[maybe_unused]] float speedX = 0;
    int phase = PHASE_FADE_IN;
    float angle;
    OBSTACLES_TYPES::OBSTACLES_TYPE waveType;
    bool playsSound = false;
    float travelLimit;
    float travelled = 0;
};
