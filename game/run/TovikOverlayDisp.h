#pragma once
#include "game/level/AnimationTypes.h"
#include "runtime/engine/Geometry.h"

class CustomDispAnimation;
namespace eng {
class Node;
}

// Moves an overlay up and down with the fish's jump and dive, one value per animation frame.
class TovikOverlayDisp {
public:
    // Follows the animation's displacement list; an animation without one stops following.
    void ntf_ani_begin(ANIMATIONS::ANITYPE a);
    // Places the node for this update. True when the list has just run out: the node is back at
    // its base and the overlay's update ends there.
    bool update(eng::Node* node, const eng::Point& basePos);
    bool isActive() const { return dispActive; }

private:
    bool dispActive = false;
    CustomDispAnimation* disp = nullptr;
    int dispFrame = 0;
};
