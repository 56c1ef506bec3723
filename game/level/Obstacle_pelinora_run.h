#pragma once
#include "game/level/Obstacle_pelinora.h"

class ParticleSys;

// The chaser running along the bank: she catches up with the fish, keeps ahead of it calling out,
// and falls once she is sent away.
class Obstacle_pelinora_run : public Obstacle_pelinora {
public:
    enum STATE : int { CATCHING_UP = 1, RUNNING_AHEAD = 2, FALLEN = 3, FINISHED = 4 };

    // Voice 1 for the first running type, 2 for the second.
    explicit Obstacle_pelinora_run(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override;
    // Only across the river: along it she follows the fish.
    void setPos(eng::Point p) override { position.x = p.x; }
    bool readyToDie() override { return state == FINISHED; }
    void request_goDie() override;

    int getState() const { return state; }
    int getVoice() const { return voice; }
    ParticleSys* getParticles() const { return particles; }

protected:
    void update() override;
    void startAnimation(ANIMATIONS::ANITYPE a) override;

private:
    // t 0 keeps her where she is, 1 puts her ahead of the fish.
    void move(float t);
    void fall();
    // The holder may be deleted by the particle controller once let go: it is let go only once.
    void releaseParticles();
    eng::Point particlePos() const;

    int state = CATCHING_UP;
    eng::Point position;
    float angle;
    float leadDistance;
    int talkTimer = 60;
    bool goAway = false;
    int voice;
    ParticleSys* particles = nullptr;
};
