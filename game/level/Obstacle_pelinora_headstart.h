#pragma once
#include "game/level/Obstacle_pelinora.h"
#include "runtime/engine/Layer.h"

// The chaser holding the fish at the start of a run bought with a head start, until she kicks it far
// up the river; she stays behind and leaves with the view.
class Obstacle_pelinora_headstart : public Obstacle_pelinora, public eng::Layer {
public:
    enum STATE : int { START = 0, HOLDING = 1, KICK = 2, KICKING = 3, KICKED = 4, FINISHED = 5 };

    explicit Obstacle_pelinora_headstart(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override { removeChaser(); }
    // Where the spawn point puts her.
    void setPos(eng::Point p) override;
    bool readyToDie() override;
    // She holds the fish until the kick whatever happens.
    void request_goDie() override {}
    void callback_ani_done();

    int getState() const { return state; }

protected:
    // The layer's scheduled step stays as it is; this is the obstacle's.
    using eng::Layer::update;
    void update() override;
    void startAnimation(ANIMATIONS::ANITYPE a) override;

private:
    void letGo();

    int state = START;
    int counter = 0;
};
