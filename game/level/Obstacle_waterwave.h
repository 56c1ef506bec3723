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

    int getPhase() const { return phase; }

private:
    void showAngle();

    // Mean screen dimensions per frame; negative is downstream.
    float speed;
    int phase = PHASE_FADE_IN;
    float angle;
    bool playsSound = false;
    float travelLimit;
    float travelled = 0;
};
