#pragma once
#include "game/level/Obstacle_pelinora.h"
#include "runtime/engine/Layer.h"

// The chaser in her canoe: she waits behind the fish, paddles up to it and swings her net at it
// again and again until she is sent away or catches it.
class Obstacle_pelinora_canoo : public Obstacle_pelinora, public eng::Layer {
public:
    enum STATE : int { WAITING = 0, MOVING_IN = 1, ATTACKING = 2, FALLING_BACK = 3, CAUGHT = 4, FINISHED = 5 };
    enum ATTACK_PHASE : int { ROWING = 0, NET_RAISED = 1, NET_SWUNG = 2, CAUGHT_FISH = 3, RECOVERING = 4, NEW_CYCLE = 5 };

    explicit Obstacle_pelinora_canoo(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override;
    // She places herself behind the fish.
    void setPos(eng::Point) override {}
    bool readyToDie() override { return state == FINISHED; }
    void request_goDie() override;
    void goAwayWhenAttackIsDone();

    int getState() const { return state; }
    int getAttackPhase() const { return attackPhase; }

protected:
    // The layer's scheduled step stays as it is; this is the obstacle's.
    using eng::Layer::update;
    void update() override;
    void startAnimation(ANIMATIONS::ANITYPE a) override;

private:
    void updateAttack();
    // t 0 is far behind the fish, 1 near.
    void place(float t);
    // The angle's step towards the limit; true when it was reached.
    bool turn(float limit);
    void fallBack();

    int attackPhase = NEW_CYCLE;
    int attackTimer = 0;
    int waitTimer = 90;
    int state = WAITING;
    float angle;
    float nearDistance;
    float farDistance;
    bool goAway = false;
    int talkTimer = 60;
    bool goAwayAfterAttack = false;
};
