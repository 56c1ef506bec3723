#pragma once
#include "runtime/engine/Geometry.h"
#include "runtime/engine/Node.h"

namespace eng {
class Sprite;
}

// One piranha of a group: it waits a little, then swims, and bites when its group asks it to.
// The node is only the target of its bite's end; the group owns and deletes it.
class Piranhia : public eng::Node {
public:
    enum STATE : int { WAITING = 0, SWIMMING = 1, ATTACKING = 2 };

    Piranhia(const eng::Point& offset, eng::Node* holder);

    // The node's scheduled step stays as it is; this is the group's call.
    using eng::Node::update;
    void update();
    void beginSwimming();
    // False while it bites already.
    bool attack();
    void callback_ani_done() { beginSwimming(); }
    void setPos(const eng::Point& p);
    void pauseAnimations();
    void resumeAnimations();

    int getState() const { return state; }
    int getStartDelay() const { return startDelay; }
    eng::Sprite* getSprite() const { return sprite; }

private:
    void sortTo(int z);

    eng::Sprite* sprite = nullptr;
    int state = WAITING;
    int startDelay;
};
